// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the program's German texts and their English ones, to be read side by side.
// "{}" is a piece: a number, a function's name (F9, FE) or a text of its own row; "{*}" a
// piece taken as it is (the name a person gave the own function). Rows whose English is
// the German are texts of formulas and symbols, the same in both languages.
#include "model/english_texts.h"

namespace model {

namespace {

// clang-format off
constexpr TextPair rows[] = {
    // The catalogue: titles, distortion factors, RMS values.
    {"BIPOLARE SÄGEZAHN- SCHWINGUNG",              "BIPOLAR SAWTOOTH WAVE"},
    {"UNGERADER BIPOLARER RECHTECK- PULS",         "ODD BIPOLAR SQUARE WAVE"},
    {"GERADER BIPOLARER RECHTECK- PULS",           "EVEN BIPOLAR SQUARE WAVE"},
    {"BIPOLARER RECHTECK- PULS ( T / 4 )",         "BIPOLAR RECTANGULAR PULSE ( T / 4 )"},
    {"COSINUS NACH EINWEG- GLEICHRICHTUNG",        "HALF-WAVE RECTIFIED COSINE"},
    {"COSINUS NACH ZWEIWEG- GLEICHRICHTUNG",       "FULL-WAVE RECTIFIED COSINE"},
    {"BIPOLARE DREIECK- SCHWINGUNG",               "BIPOLAR TRIANGLE WAVE"},
    {"BIPOLARE TRAPEZ- SCHWINGUNG ( dt = T / 6 )", "BIPOLAR TRAPEZOIDAL WAVE ( dt = T / 6 )"},
    {"BIPOLARE TRAPEZ- SCHWINGUNG ( dx = PI / 3 )", "BIPOLAR TRAPEZOIDAL WAVE ( dx = PI / 3 )"},
    {"UNIPOLARER RECHTECK- PULS   e = 1/2",        "UNIPOLAR RECTANGULAR PULSE   duty 1/2"},
    {"UNIPOLARER RECHTECK- PULS   e = 1/4",        "UNIPOLAR RECTANGULAR PULSE   duty 1/4"},
    {"UNIPOLARER RECHTECK- PULS e = 1/8",          "UNIPOLAR RECTANGULAR PULSE duty 1/8"},
    {"UNIPOLARER RECHTECK- PULS e = 1/16",         "UNIPOLAR RECTANGULAR PULSE duty 1/16"},
    {"BIPOLARER RECHTECK- PULS",                   "BIPOLAR RECTANGULAR PULSE"},
    {"REINE SINUS- FUNKTION",                      "PURE SINE FUNCTION"},
    {"REINE CSSINUS- FUNKTION",                    "PURE COSINE FUNCTION"},
    {"ABKLINGENDE EXPONENTIAL- FUNKTION",          "DECAYING EXPONENTIAL FUNCTION"},
    {"SINUS- HALBSCHWINGUNG  AB   t = T / 6",      "SINE HALF-WAVE  FROM   t = T / 6"},
    {"SINUS- HALBSCHWINGUNG  AB   X = PI / 3",     "SINE HALF-WAVE  FROM   X = PI / 3"},
    {"SINUS NACH EINWEG- GLEICHRICHTUNG",          "HALF-WAVE RECTIFIED SINE"},
    {"BIPOLARER RECHTECK- PULS ( T / 8 )",         "BIPOLAR RECTANGULAR PULSE ( T / 8 )"},
    {"UNIPOLARER RECHTECK- PULS ( 0 .. T / 8 )",   "UNIPOLAR RECTANGULAR PULSE ( 0 .. T / 8 )"},
    {"SINUS- ANSCHNITT  AB   t = T / 4",           "PHASE-CUT SINE  FROM   t = T / 4"},
    {"SINUS- ANSCHNITT  AB   X = PI / 2",          "PHASE-CUT SINE  FROM   X = PI / 2"},
    {"SÄGEZAHN- SCHWINGUNG MIT GLEICHANTEIL",      "SAWTOOTH WAVE WITH DC COMPONENT"},
    {"k = {} %",                                   "k = {} %"},
    {"k entfällt, da Grundwelle fehlt",            "k undefined: no fundamental"},
    {"k = 0, da ohne Verzerrung",                  "k = 0: no distortion"},
    {"{} eff = {}",                                "{} rms = {}"},
    {"EIGENE FUNKTION {*}",                        "OWN FUNCTION {}"},

    // The title line.
    {"                {} ( t ) : {} ,   {} ,    {}", "                {} ( t ) : {} ,   {} ,    {}"},
    {"                {} ( X ) : {} ,   {} ,    {}", "                {} ( X ) : {} ,   {} ,    {}"},
    {"  PROGRAMM   WELLOSKOP  ZUR DARSTELLUNG DER FOURIER-REIHEN PERIODISCHER, "
     "NICHTSINUSFÖRMIGER FUNKTIONEN",
     "  PROGRAM   WELLOSKOP  SHOWING THE FOURIER SERIES OF PERIODIC, NON-SINUSOIDAL FUNCTIONS"},

    // Function names and arguments, the argument axes and their scales.
    {"{} ( t )",                                   "{} ( t )"},
    {"{} ( X )",                                   "{} ( X )"},
    {"{} ( - t )",                                 "{} ( - t )"},
    {"{} ( - X )",                                 "{} ( - X )"},
    {"t = {}",                                     "t = {}"},
    {"X = {}",                                     "X = {}"},
    {"t max = T ",                                 "t max = T "},
    {"t max = T / {}",                             "t max = T / {}"},
    {"X max = 2*PI ",                              "X max = 2*PI "},
    {"X max = 2*PI / {}",                          "X max = 2*PI / {}"},
    {"----> t",                                    "----> t"},
    {"----> X",                                    "----> X"},
    {"T",                                          "T"},
    {"T/{}",                                       "T/{}"},
    {"-T/{}",                                      "-T/{}"},
    {"{}T/{}",                                     "{}T/{}"},
    {"PI",                                         "PI"},
    {"-PI",                                        "-PI"},
    {"PI/{}",                                      "PI/{}"},
    {"-PI/{}",                                     "-PI/{}"},
    {"{}PI",                                       "{}PI"},
    {"{}PI/{}",                                    "{}PI/{}"},
    {"{}°",                                        "{}°"},
    {"{} %",                                       "{} %"},
    {"n",                                          "n"},
    {"n = f / f1 -->",                             "n = f / f1 -->"},

    // The function view.
    {" INTERVALL EINER PERIODE VON  {} ( t ) :  0 <= t < T ",
     " ONE PERIOD OF  {} ( t ) :  0 <= t < T "},
    {" INTERVALL EINER PERIODE VON  {} ( X ) :  0 <= X < 2*PI",
     " ONE PERIOD OF  {} ( X ) :  0 <= X < 2*PI"},
    {" DARGESTELLT IST DIE PARTIALSUMME ÜBER   {}   SUMMAND(EN)",
     " SHOWN: THE PARTIAL SUM OVER   {}   TERM(S)"},
    {" DARGESTELLT SIND SINUS- UND COSINUS- ANTEILE   0 <= n <= {}",
     " SHOWN: THE SINE AND COSINE TERMS   0 <= n <= {}"},

    // The line spectrum: headers, column titles, rows.
    {"DARGESTELLT SIND DIE   R E L L E N   FOURIER- KOEFFIZIENTEN   ALS  SINUS-  UND  COSINUS- "
     "ANTEILE  FÜR     n =  0 .... {}",
     "SHOWN ARE THE   R E A L   FOURIER COEFFICIENTS   AS  SINE  AND  COSINE TERMS  FOR     "
     "n =  0 .... {}"},
    {"DARGESTELLT SIND DIE   R E L L E N   FOURIER- KOEFFIZIENTEN   ALS  SINUS- AMPLITUDEN  UND  "
     "PHASENWINKEL  FÜR     n =  0 .... {}",
     "SHOWN ARE THE   R E A L   FOURIER COEFFICIENTS   AS  SINE AMPLITUDES  AND  PHASE ANGLES  "
     "FOR     n =  0 .... {}"},
    {"DARGESTELLT SIND DIE   K O M P L E X E N   FOURIER- KOEFFIZIENTEN   NACH REAL- UND  "
     "IMAGINÄRTEIL  FÜR      n = {} ... {}",
     "SHOWN ARE THE   C O M P L E X   FOURIER COEFFICIENTS   AS REAL AND  IMAGINARY PARTS  "
     "FOR      n = {} ... {}"},
    {"DARGESTELLT SIND DIE   K O M P L E X E N   FOURIER- KOEFFIZIENTEN   NACH BETRAG UND  "
     "PHASENWINKEL  FÜR      n = {} ... {}",
     "SHOWN ARE THE   C O M P L E X   FOURIER COEFFICIENTS   AS MAGNITUDE AND  PHASE ANGLE  "
     "FOR      n = {} ... {}"},
    {"COSINUS- TERME",                             "COSINE TERMS"},
    {"SINUS- TERME",                               "SINE TERMS"},
    {"SINUS- AMPLITUDEN",                          "SINE AMPLITUDES"},
    {"PHASENWINKEL",                               "PHASE ANGLES"},
    {"REALTEILE",                                  "REAL PARTS"},
    {"IMAGINÄRTEILE",                              "IMAG. PARTS"},
    {"| c |    BETRÄGE",                           "| c |    MAGNITUDES"},
    {"COSINUS",                                    "COSINE"},
    {"SINUS",                                      "SINE"},
    {"AMPLITUDEN",                                 "AMPLITUDES"},
    {"PHASEN-",                                    "PHASE"},
    {"WINKEL",                                     "ANGLES"},
    {"REALTEIL-",                                  "REAL PART"},
    {"IMAGTEIL-",                                  "IMAG. PART"},
    {"BETRAGS-",                                   "MAGNITUDE"},
    {"<--- GLEICHANTEIL",                          "<--- DC COMPONENT"},
    {"   a [ n ] ",                                "   a [ n ] "},
    {"   b [ n ] ",                                "   b [ n ] "},
    {"   A [ n ] ",                                "   A [ n ] "},
    {"phi [ n ] ",                                 "phi [ n ] "},
    {"c re [ n ]",                                 "c re [ n ]"},
    {"c im [ n ]",                                 "c im [ n ]"},
    {" | c | [ n ]",                               " | c | [ n ]"},
    {"PHI [ n ]",                                  "PHI [ n ]"},
    {"a [ {} ] = {}",                              "a [ {} ] = {}"},
    {"b [ {} ] = {}",                              "b [ {} ] = {}"},
    {"A [ {} ] = {}",                              "A [ {} ] = {}"},
    {"phi [ {} ] = {} °",                          "phi [ {} ] = {} °"},
    {"c re [ {} ] = {}",                           "c re [ {} ] = {}"},
    {"c im [ {} ] = {}",                           "c im [ {} ] = {}"},
    {"| c | [ {} ] = {}",                          "| c | [ {} ] = {}"},
    {"PHI [ {} ] = {} °",                          "PHI [ {} ] = {} °"},

    // The even/odd view.
    {"{} g ( t ) = [ {} ( t ) + {} ( - t ) ] / 2", "{} e ( t ) = [ {} ( t ) + {} ( - t ) ] / 2"},
    {"{} g ( X ) = [ {} ( X ) + {} ( - X ) ] / 2", "{} e ( X ) = [ {} ( X ) + {} ( - X ) ] / 2"},
    {"{} u ( t ) = [ {} ( t ) - {} ( - t ) ] / 2", "{} o ( t ) = [ {} ( t ) - {} ( - t ) ] / 2"},
    {"{} u ( X ) = [ {} ( X ) - {} ( - X ) ] / 2", "{} o ( X ) = [ {} ( X ) - {} ( - X ) ] / 2"},
    {"SYMMETRIE(N):",                              "SYMMETRIES:"},
    {"GERADE",                                     "EVEN"},
    {"UNGERADE",                                   "ODD"},
    {"GERADE und",                                 "EVEN and"},
    {"GERADE  und",                                "EVEN  and"},
    {"UNGERADE und",                               "ODD and"},
    {"UNGERADE  und",                              "ODD  and"},
    {"GERADE HP- SYMM.",                           "EVEN HALF-WAVE"},
    {"GERADE HP-SYMM.",                            "EVEN HALF-WAVE"},
    {"UNGERADE HP- SYMM.",                         "ODD HALF-WAVE"},
    {"UMGERADE HP- SYMM.",                         "ODD HALF-WAVE"},
    {"UNGERADE HP-SYMM.",                          "ODD HALF-WAVE"},
    {"KEINE",                                      "NONE"},
    {"############",                               "############"},

    // The convergence view.
    {"KONVERGENZ DER PARTIALSUMME  S [ n ]   FÜR   n =  0 .... 30,   MARKIERT IST   n = {}",
     "CONVERGENCE OF THE PARTIAL SUM  S [ n ]   FOR   n =  0 .... 30,   MARKED   n = {}"},
    {"RELATIVER EFFEKTIVWERT DES FEHLERS   E [ n ] / F eff", "RELATIVE RMS ERROR   E [ n ] / F rms"},
    {"LEISTUNGSANTEIL DER PARTIALSUMME   P [ n ] / F eff²",
     "POWER SHARE OF THE PARTIAL SUM   P [ n ] / F rms²"},
    {"ÜBERSCHWINGEN IN % DES GRÖSSTEN SPRUNGS",    "OVERSHOOT IN % OF THE LARGEST JUMP"},
    {"ÜBERSCHWINGEN IN % VON  max F - min F",      "OVERSHOOT IN % OF  max F - min F"},
    {"GRENZWERT  {} %",                            "LIMIT  {} %"},
    {"FEHLER %",                                   "ERROR %"},
    {"LEISTUNG %",                                 "POWER %"},
    {"ÜBERSCHW. %",                                "OVERSH. %"},
    {"EFFEKTIVWERT DER FUNKTION",                  "RMS VALUE OF THE FUNCTION"},
    {"   F eff = {}",                              "   F rms = {}"},
    {"   KATALOG:  {}",                            "   CATALOGUE:  {}"},
    {"VERZERRUNGSFAKTOR",                          "DISTORTION FACTOR"},
    {"   AUS DEN KOEFFIZIENTEN:",                  "   FROM THE COEFFICIENTS:"},
    {"   AUS DEN KOEFFIZIENTEN:  k = {} %",        "   FROM THE COEFFICIENTS:  k = {} %"},
    {"   k entfällt, da kein Wechselanteil",       "   k undefined: no AC component"},
    {"BEI  n = {}  ( MARKIERT ):",                 "AT  n = {}  ( MARKED ):"},
    {"   P [ n ] = {}",                            "   P [ n ] = {}"},
    {"   E [ n ] = {}",                            "   E [ n ] = {}"},
    {"BEZUG DES ÜBERSCHWINGENS:",                  "OVERSHOOT RELATIVE TO:"},
    {"   GRÖSSTER SPRUNG = {}",                    "   LARGEST JUMP = {}"},
    {"   max F - min F = {}",                      "   max F - min F = {}"},
    {"   GRENZWERT ( GIBBS ):  {} %",              "   LIMIT ( GIBBS ):  {} %"},

    // The system view.
    {"ÜBERTRAGUNG DURCH EIN SYSTEM:   EINGANG  {} ( t ),   PARTIALSUMMEN FÜR   n =  0 .... {}",
     "TRANSMISSION THROUGH A SYSTEM:   INPUT  {} ( t ),   PARTIAL SUMS FOR   n =  0 .... {}"},
    {"ÜBERTRAGUNG DURCH EIN SYSTEM:   EINGANG  {} ( X ),   PARTIALSUMMEN FÜR   n =  0 .... {}",
     "TRANSMISSION THROUGH A SYSTEM:   INPUT  {} ( X ),   PARTIAL SUMS FOR   n =  0 .... {}"},
    {"RC-Tiefpass 1. Ordnung",                     "RC low-pass, 1st order"},
    {"RC-Hochpass 1. Ordnung",                     "RC high-pass, 1st order"},
    {"LC-Tiefpass 2. Ordnung",                     "LC low-pass, 2nd order"},
    {"Bandpass (Schwingkreis)",                    "Band-pass (resonant circuit)"},
    {"H = 1 / (1 + j f/fg)",                       "H = 1 / (1 + j f/fg)"},
    {"H = j (f/fg) / (1 + j f/fg)",                "H = j (f/fg) / (1 + j f/fg)"},
    {"H = 1 / (1 − (f/f0)² + j f/(Q f0))",         "H = 1 / (1 − (f/f0)² + j f/(Q f0))"},
    {"H = 1 / (1 + j Q (f/f0 − f0/f))",            "H = 1 / (1 + j Q (f/f0 − f0/f))"},
    {"fg",                                         "fg"},
    {"f0",                                         "f0"},
    {"{}      {}      {} = {} · f1      Q = {}",   "{}      {}      {} = {} · f1      Q = {}"},
    {"{}      {}      {} = {} · f1",               "{}      {}      {} = {} · f1"},
    {"| H ( f ) |",                                "| H ( f ) |"},
    {"EINGANG   x n ( t ) :  PARTIALSUMME VON  {} ( t )", "INPUT   x n ( t ) :  PARTIAL SUM OF  {} ( t )"},
    {"EINGANG   x n ( X ) :  PARTIALSUMME VON  {} ( X )", "INPUT   x n ( X ) :  PARTIAL SUM OF  {} ( X )"},
    {"AUSGANG   y n ( t ) :  DURCH DAS SYSTEM",    "OUTPUT   y n ( t ) :  THROUGH THE SYSTEM"},
    {"AUSGANG   y n ( X ) :  DURCH DAS SYSTEM",    "OUTPUT   y n ( X ) :  THROUGH THE SYSTEM"},
    {"EINGANG  A [ n ]",                           "INPUT  A [ n ]"},
    {"AUSGANG  A [ n ]",                           "OUTPUT  A [ n ]"},
    {"EINGANG",                                    "INPUT"},
    {"AUSGANG",                                    "OUTPUT"},
    {"BEI   n = {} :",                             "AT   n = {} :"},
    {"GLEICHANTEIL",                               "DC VALUE"},
    {"EFFEKTIVWERT",                               "RMS VALUE"},
    {"WELLIGKEIT",                                 "RIPPLE"},
    {"VERZERRUNG  k",                              "DISTORTION  k"},
    {"entfällt",                                   "none"},
    {"y n ( t )  =  SUMME DER HARMONISCHEN  k",    "y n ( t )  =  SUM OF THE HARMONICS  k"},
    {"   VON x n ( t ),  JEDE MAL  | H ( k f1 ) |", "   OF x n ( t ),  EACH TIMES  | H ( k f1 ) |"},
    {"   UND UM  arg H ( k f1 )  VERSCHOBEN,",     "   AND SHIFTED BY  arg H ( k f1 ),"},
    {"   k = 0 ... n",                             "   k = 0 ... n"},
    {"GRUNDWELLE  ( f = f1 ):",                    "FUNDAMENTAL  ( f = f1 ):"},
    {"   | H ( f1 ) |  =  {}   ( {} dB )",         "   | H ( f1 ) |  =  {}   ( {} dB )"},
    {"   | H ( f1 ) |  =  {}",                     "   | H ( f1 ) |  =  {}"},
    {"   arg H ( f1 )  =  {} °",                   "   arg H ( f1 )  =  {} °"},
};
// clang-format on

} // namespace

// english_of builds its table from these rows once, at its first call. A German text without marks
// goes into a map with emplace, so of two rows with the same German the first one wins. Rows with
// marks are tried in their order here, and the first that matches is used.
std::span<const TextPair> english_text_rows() {
    // The English of a row with marks needs a "{}" for each "{}" or "{*}" of its German, since
    // filled takes the pieces in order with at() and throws when it runs out.
    return rows;
}

} // namespace model
