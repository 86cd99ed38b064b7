/*
 * Puts up the dialog for a file to save or to open and hands back the chosen path. Both public
 * functions run the same routine and differ only in its flag, and an installed answer function is
 * asked in place of the dialog.
 */
#include "widgets/Dateiauswahl.h"

#include <QFileDialog>

#include <utility>

namespace kavozr {

namespace {

// Created on first use and empty at the start, which means that the dialog is shown.
TDateiantwort& Antwort() {
    static TDateiantwort antwort;
    return antwort;
}

QString waehle(QWidget* parent, const TDateiauswahl& auswahl, bool speichern) {
    if (Antwort())
        return Antwort()(auswahl, speichern);
    QFileDialog dialog(parent, auswahl.titel, auswahl.vorschlag, auswahl.filter);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(auswahl.endung);
    // The callers replace an existing file as a whole, without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A cancelled dialog and an empty selection both give the empty string, so callers need to
    // test for one result only.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString SpeicherDatei(QWidget* parent, const TDateiauswahl& auswahl) {
    return waehle(parent, auswahl, true);
}

QString OeffneDatei(QWidget* parent, const TDateiauswahl& auswahl) {
    return waehle(parent, auswahl, false);
}

void SetzeDateiantwort(TDateiantwort antwort) {
    Antwort() = std::move(antwort);
}

} // namespace kavozr
