// SPDX-License-Identifier: GPL-3.0-or-later
// The German names and descriptions of the main window's controls for screen readers.
#include "app/control_texts.h"

#include <algorithm>

namespace app {

// One row per control of the layout other than its labels, keyed by the control's object name. The
// array's declared size must match the rows: more rows fail to compile, and fewer would leave rows
// of empty views at the end. Several separator panels share the name "Trennlinie", and Rbunt and
// Panel13 share theirs.
const std::array<ControlText, 36> control_texts{{
    {"Pschalter", "Bedienfeld", "Alle Schaltflächen und Auswahlgruppen"},
    {"Bfkt", "Funktion darstellen", "Zeichnet die gewählte periodische Funktion mit Partialsumme"},
    {"Panel2", "Funktion wählen", "Vorige oder nächste der 22 Funktionen"},
    {"Bfktnr_zur", "Vorige Funktion", "Wählt die vorige der 22 Funktionen und zeichnet sie"},
    {"Bfktnr_vor", "Nächste Funktion", "Wählt die nächste der 22 Funktionen und zeichnet sie"},
    {"Panel3", "Obergrenze der Partialsumme", "Obergrenze n der Partialsumme, 0 bis 30"},
    {"Bsummind_min", "Obergrenze n verkleinern", "Senkt die Obergrenze n der Partialsumme um eins"},
    {"Bsummind_plu", "Obergrenze n vergrößern",
     "Erhöht die Obergrenze n der Partialsumme um eins, höchstens bis 30"},
    {"Panel4", "Intervallgrenze", "Länge des dargestellten Intervalls"},
    {"Bxmax_halb", "Intervall halbieren", "Halbiert das dargestellte Intervall"},
    {"Bxmax_dopp", "Intervall verdoppeln",
     "Verdoppelt das dargestellte Intervall, höchstens bis zu einer Periode"},
    {"Panel5", "Einzelschwingungen", "Ob alle Einzelschwingungen im Bild erscheinen"},
    {"Reinzel", "Auch alle Einzelschwingungen im Bild darstellen",
     "Ja zeichnet jede Einzelschwingung mit, nein nur die Partialsumme"},
    {"Panel1", "Argument", "Wahl des Arguments der periodischen Funktion"},
    {"Rfktarg", "Wahl des Arguments der periodischen Funktion",
     "Zeit t oder Winkel X als Argument der Funktion"},
    {"Panel6", "Trennlinie", "Trennlinie"},
    {"Bspek", "Linienspektrum darstellen",
     "Zeigt das Linienspektrum der Fourier-Koeffizienten mit einer Wertetabelle"},
    {"Panel7", "Reelle Form der Fourier-Reihe", "Linienspektrum der reellen Reihe"},
    {"Bre_phi", "Reelle Form, Amplitude und Phase",
     "Linienspektrum der reellen Reihe als Amplitude und Phase"},
    {"Bre_cos", "Reelle Form, Kosinus und Sinus",
     "Linienspektrum der reellen Reihe als Kosinus- und Sinusglieder"},
    {"Panel8", "Komplexe Form der Fourier-Reihe", "Linienspektrum der komplexen Reihe"},
    {"Bko_re", "Komplexe Form, Real- und Imaginärteil",
     "Linienspektrum der komplexen Reihe als Real- und Imaginärteil"},
    {"Bko_phi", "Komplexe Form, Betrag und Phase",
     "Linienspektrum der komplexen Reihe als Betrag und Phase"},
    {"Panel9", "Trennlinie", "Trennlinie"},
    {"Button1", "Ohne Funktion", "Unsichtbar, ohne Befehl"},
    {"Bhardcopy", "Bildschirm als Bitmap-Datei speichern",
     "Speichert den ganzen Bildschirm als nummerierte BMP-Datei im Arbeitsverzeichnis"},
    {"Bende", "Programm beenden", "Beendet WELLOSKOP"},
    {"Bger_unger", "Gerader und ungerader Anteil",
     "Zeigt die Zerlegung der Funktion in ihren geraden und ihren ungeraden Anteil"},
    {"Panel11", "Trennlinie", "Trennlinie"},
    {"Panel12", "Trennlinie", "Trennlinie"},
    {"Rbunt", "Darstellung am Bildschirm", "Farbschema des Bildes"},
    {"Panel13", "Darstellung am Bildschirm", "Farbschema des Bildes"},
    {"Panel14", "Trennlinie", "Trennlinie"},
    {"Bwav", "Funktion anhören", "Spielt die Funktion als Klang mit 300 Hz Grundfrequenz"},
    {"P_fkt_text", "Titelzeile", "Name und Kennwerte der gewählten Funktion"},
    {"P_Info_unten", "Infozeile", "Name des Programms"},
}};

// Each radio item's spoken name, found by its group's object name and its place in the group
// counted from 1. Every group named here (Reinzel, Rfktarg, Rbunt) also has a row in
// control_texts, and Rbunt's items run from 1 to 3.
const std::array<RadioItemText, 7> radio_item_texts{{
    {"Reinzel", 1, "ja, Einzelschwingungen zeigen"},
    {"Reinzel", 2, "nein, nur die Partialsumme"},
    {"Rfktarg", 1, "F von t, Argument Zeit"},
    {"Rfktarg", 2, "F von X, Argument Winkel"},
    {"Rbunt", 1, "farbig auf weißem Hintergrund"},
    {"Rbunt", 2, "farbig auf schwarzem Hintergrund"},
    {"Rbunt", 3, "schwarz auf weißem Hintergrund"},
}};

// Pairs of a label's object name and the control it stands for. A control may have more than one
// label: Label8 and Label7 both stand for Rfktarg, and Label5 and Label6 for Reinzel. Every
// control named here has a row in control_texts, so spoken_name finds a name for each.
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

// A linear search on the control field through a projection, where the first match wins. A name
// without a row, such as any label's, gives an empty view. Example: "Bende" gives "Programm
// beenden", and "Label1" gives an empty view.
std::string_view spoken_name(std::string_view control) {
    const auto it = std::ranges::find(control_texts, control, &ControlText::control);
    return it == control_texts.end() ? std::string_view{} : it->name;
}

} // namespace app
