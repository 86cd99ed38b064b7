#pragma once

// The file dialogs of the window, with a hook that lets a test choose the file.

#include <QString>

#include <functional>

class QWidget;

namespace kavozr {

struct TDateiauswahl {
    QString titel;
    QString vorschlag; // folder, or folder and proposed file name
    QString filter;    // "Auftragsdaten (*.kza)"
    QString endung;    // appended when the chosen name has none, without the dot
};

// The chosen file, empty when the user cancelled.
QString SpeicherDatei(QWidget* parent, const TDateiauswahl& auswahl);
QString OeffneDatei(QWidget* parent, const TDateiauswahl& auswahl);

// A test chooses instead of the user; an empty function shows the dialogs again.
using TDateiantwort = std::function<QString(const TDateiauswahl& auswahl, bool speichern)>;
void SetzeDateiantwort(TDateiantwort antwort);

} // namespace kavozr
