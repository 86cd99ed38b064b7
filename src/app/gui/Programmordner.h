#pragma once

// The folders the window works with: the program's own folder and the user's folders for
// settings, the machine database and order files.

#include <QString>

namespace kavozr {

struct TProgrammordner {
    QString Programm;    // the program file's folder: Data, images, help files
    QString StoreDir;    // settings
    QString DataBaseDir; // machine database
    QString DataDir;     // order files
    QString ini_filename;

    // The user's folders: application data and documents, each with "KavoZR". Without them
    // everything lives in the program's "Data" folder.
    static TProgrammordner Standard();
    // All below one folder (tests, portable use).
    static TProgrammordner Unter(const QString& programm, const QString& appdata,
                                 const QString& dokumente);

    // Creates StoreDir. On the first start (no DataDir yet) creates DataDir and copies the
    // sample orders (*.kza) of the program's "Data" folder into it; existing files stay.
    void Einrichten() const;
};

} // namespace kavozr
