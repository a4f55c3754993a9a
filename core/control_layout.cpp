// SPDX-License-Identifier: GPL-3.0-or-later
// The layout table of the main window, in pixels for a 96-dpi screen.
#include "core/control_layout.h"

#include "views/canvas.h"

#include <algorithm>

namespace core {

using enum ControlKind;
using enum FontKind;

namespace {

// A white panel on the window itself, where the views leave room for it.
constexpr ControlSpec window_panel(std::string_view name, const views::Rect& r) {
    // Builds a panel row with an empty parent, which means the window itself. The row has no
    // caption and uses font B. Its position and size are copied from the views' rectangle, so the
    // panel fills exactly the room those rectangles describe.
    return {name, panel, "", r.x, r.y, r.width, r.height, "", B};
}

} // namespace

// Each parent's row comes before the rows of its children: Pschalter is first, Panel2 comes before
// Bfktnr_zur and P_fkt_text before L_Fkt_text. More initialisers than 51 fail to compile; fewer
// would leave empty rows at the end.
const std::array<ControlSpec, 51> control_layout{{
    window_panel("Pschalter", views::control_panel),
    {"Bfkt", button, "Pschalter", 12, 120, 240, 25, "", A},
    {"Panel2", panel, "Pschalter", 12, 8, 240, 33, "Funktion wählen", A},
    {"Bfktnr_zur", button, "Panel2", 5, 7, 65, 20, "<--", A},
    {"Bfktnr_vor", button, "Panel2", 171, 7, 65, 20, "-->", A},
    {"Panel3", panel, "Pschalter", 12, 225, 240, 38, "", B},
    {"Label1", label, "Panel3", 88, 4, 76, 16, "Obergrenze der", A},
    {"Label2", label, "Panel3", 88, 20, 62, 16, "Partialsumme", A},
    {"Bsummind_min", button, "Panel3", 5, 9, 65, 20, "n : = n - 1", A},
    {"Bsummind_plu", button, "Panel3", 171, 9, 65, 20, "n : = n + 1", A},
    {"Panel4", panel, "Pschalter", 12, 270, 240, 38, "", B},
    {"Label3", label, "Panel4", 88, 4, 70, 16, "Intervallgrenze", A},
    {"L_max", label, "Panel4", 104, 20, 25, 16, "t max", A},
    {"Bxmax_halb", button, "Panel4", 5, 9, 65, 20, "mal  0.5", A},
    {"Bxmax_dopp", button, "Panel4", 171, 9, 65, 20, "mal  2", A},
    {"Panel5", panel, "Pschalter", 12, 150, 240, 70, "", B},
    {"Label5", label, "Panel5", 80, 18, 141, 16, "auch alle Einzelschwingungen", A},
    {"Label6", label, "Panel5", 80, 37, 78, 16, "im Bild darstellen", A},
    {"Reinzel", radio_group, "Panel5", 8, 7, 65, 50, "", A},
    {"Panel1", panel, "Pschalter", 12, 42, 240, 60, "", B},
    {"Label7", label, "Panel1", 80, 34, 103, 16, "periodischen Funktion", A},
    {"Label8", label, "Panel1", 80, 15, 115, 16, "Wahl des Arguments der", A},
    {"Rfktarg", radio_group, "Panel1", 8, 4, 65, 50, "", A},
    {"Panel6", separator, "Pschalter", 12, 362, 240, 5, "", B},
    {"Bspek", button, "Pschalter", 12, 375, 240, 25, "Darstellung des Linien- Spektrums  ", A},
    {"Panel7", panel, "Pschalter", 12, 405, 241, 38, "", A},
    {"Label9", label, "Panel7", 16, 16, 3, 16, "", A},
    {"Label4", label, "Panel7", 84, 4, 77, 16, "Reelle Form der", A},
    {"Label11", label, "Panel7", 84, 20, 70, 16, "Fourier- Reihe", A},
    {"Bre_phi", button, "Panel7", 171, 9, 65, 20, "| A | , phi", A},
    {"Bre_cos", button, "Panel7", 5, 9, 65, 20, "cos / sin", A},
    {"Panel8", panel, "Pschalter", 12, 450, 240, 38, "", A},
    {"Label10", label, "Panel8", 76, 4, 94, 16, "Komplexe Form der", A},
    {"Label12", label, "Panel8", 84, 20, 70, 16, "Fourier- Reihe", A},
    {"Bko_re", button, "Panel8", 5, 9, 65, 20, "Re + j Im", A},
    {"Bko_phi", button, "Panel8", 171, 9, 65, 20, "| c | , PHI", A},
    {"Panel9", separator, "Pschalter", 12, 495, 240, 5, "", B},
    {"Button1", button, "Panel9", 104, 8, 75, 25, "Button1", B},
    {"Bhardcopy", button, "Pschalter", 12, 640, 240, 25,
     "Anzeige als   BITMAP- DATEI   abspeichern", A},
    {"Bende", button, "Pschalter", 12, 675, 240, 25, "Programm   WELLOSKOP   beenden", A},
    {"Bger_unger", button, "Pschalter", 12, 330, 240, 25, "Darstellung  gerader / ungerader Anteil",
     B},
    {"Panel11", separator, "Pschalter", 12, 318, 240, 5, "", B},
    {"Panel12", separator, "Pschalter", 12, 108, 240, 5, "", B},
    {"Rbunt", radio_group, "Pschalter", 30, 515, 200, 70, "", B},
    {"Panel13", flat_panel, "Pschalter", 50, 500, 150, 20, "Darstellung am Bildschirm", A},
    {"Panel14", separator, "Pschalter", 12, 590, 240, 5, "", B},
    {"Bwav", button, "Pschalter", 12, 605, 240, 25, "Funktion mit Grundfreq. = 300 Hz anhören", B},
    window_panel("P_fkt_text", views::title_panel),
    {"L_Fkt_text", label, "P_fkt_text", 20, 10, 0, 0, "", C},
    window_panel("P_Info_unten", views::info_panel),
    {"L_Info", label, "P_Info_unten", 20, 8, 0, 0, "", A},
}};

// Items here are indexed from 0, while the command rows count radio items from 1. Rbunt's selected
// 1 is its second item, which is the command scheme_2. Reinzel and Rfktarg start on their first
// item and leave their third slot empty.
const std::array<RadioItems, 3> radio_items{{
    {"Reinzel", {"ja", "nein", ""}, 0},
    {"Rfktarg", {"F ( t )", "F ( X )", ""}, 0},
    {"Rbunt",
     {"farbig auf weißem Hintergrund", "farbig auf schwarzem Hintergrund",
      "schwarz auf weißem Hintergrund"},
     1},
}};

// Each row is keyed by a control's name. The radio groups speak here as whole groups, while their
// single items speak through their command rows. All separators share the same name and the same
// description.
const std::array<ControlSpeech, 20> control_speech{{
    {"Pschalter", "Bedienfeld", "Alle Schaltflächen und Auswahlgruppen"},
    {"Panel2", "Funktion wählen", "Vorige oder nächste der 22 Funktionen"},
    {"Panel3", "Obergrenze der Partialsumme", "Obergrenze n der Partialsumme, 0 bis 30"},
    {"Panel4", "Intervallgrenze", "Länge des dargestellten Intervalls"},
    {"Panel5", "Einzelschwingungen", "Ob alle Einzelschwingungen im Bild erscheinen"},
    {"Reinzel", "Auch alle Einzelschwingungen im Bild darstellen",
     "Ja zeichnet jede Einzelschwingung mit, nein nur die Partialsumme"},
    {"Panel1", "Argument", "Wahl des Arguments der periodischen Funktion"},
    {"Rfktarg", "Wahl des Arguments der periodischen Funktion",
     "Zeit t oder Winkel X als Argument der Funktion"},
    {"Panel6", "Trennlinie", "Trennlinie"},
    {"Panel7", "Reelle Form der Fourier-Reihe", "Linienspektrum der reellen Reihe"},
    {"Panel8", "Komplexe Form der Fourier-Reihe", "Linienspektrum der komplexen Reihe"},
    {"Panel9", "Trennlinie", "Trennlinie"},
    {"Button1", "Ohne Funktion", "Unsichtbar, ohne Befehl"},
    {"Panel11", "Trennlinie", "Trennlinie"},
    {"Panel12", "Trennlinie", "Trennlinie"},
    {"Rbunt", "Darstellung am Bildschirm", "Farbschema des Bildes"},
    {"Panel13", "Darstellung am Bildschirm", "Farbschema des Bildes"},
    {"Panel14", "Trennlinie", "Trennlinie"},
    {"P_fkt_text", "Titelzeile", "Name und Kennwerte der gewählten Funktion"},
    {"P_Info_unten", "Infozeile", "Name des Programms"},
}};

// A label may describe a control other than its neighbour. Label1 and Label2 are the two lines of
// one caption, yet they are tied to the plus and minus buttons respectively. Two labels may also
// name one control, as Label8 and Label7 both name Rfktarg.
const std::array<LabelFor, 14> labels_for{{
    {"Label8", "Rfktarg"},
    {"Label7", "Rfktarg"},
    {"Label5", "Reinzel"},
    {"Label6", "Reinzel"},
    {"Label1", "Bsummind_plu"},
    {"Label2", "Bsummind_min"},
    {"Label3", "Bxmax_halb"},
    {"L_max", "Bxmax_dopp"},
    {"Label4", "Bre_cos"},
    {"Label11", "Bre_phi"},
    {"Label10", "Bko_re"},
    {"Label12", "Bko_phi"},
    {"L_Fkt_text", "P_fkt_text"},
    {"L_Info", "P_Info_unten"},
}};

// This is a linear search for the first row with that name. Without a match, find_if returns
// end(), which is dereferenced without a check, so callers must pass a name that is in the table.
const ControlSpec& control_spec(std::string_view name) {
    return *std::find_if(control_layout.begin(), control_layout.end(),
                         [name](const ControlSpec& c) { return c.name == name; });
}

} // namespace core
