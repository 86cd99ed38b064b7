#pragma once

// The folders and files the programs work with: the program's own folder, the user's folders
// for settings, the machine database and order files, and the two settings files. The window,
// the command line and the service take them from here.

#include <QString>

namespace kavozr {

// The window's program file name. Its settings files carry it, so the command line, which has
// a name of its own, finds them by it.
inline const QString Fensterprogramm = QStringLiteral("kavozr");

// This program's file name without its extension; the window's name when there is none.
QString Programmname();

struct TProgrammordner {
    QString Programm;     // the program file's folder: Data, images, help files
    QString StoreDir;     // settings
    QString DataBaseDir;  // machine database
    QString DataDir;      // order files
    QString ini_filename; // the user's settings file in StoreDir, named after the program
    QString ProgrammIni;  // the settings file beside the program, named after the program

    // The user's folders: application data and documents, each with "KavoZR". Without them
    // everything lives in the program's "Data" folder.
    static TProgrammordner Standard();
    // The same with the window's settings files, for the other programs beside it.
    static TProgrammordner DesFensters();
    // All below one folder (tests, portable use).
    static TProgrammordner Unter(const QString& programm, const QString& appdata,
                                 const QString& dokumente,
                                 const QString& programmname = Programmname());

    // The machine database in DataBaseDir.
    QString Datenbankdatei() const;

    // Creates StoreDir. On the first start (no DataDir yet) creates DataDir and copies the
    // sample orders (*.kza) of the program's "Data" folder into it; existing files stay.
    void Einrichten() const;
};

// The machine database's file name.
inline const QString Datenbankdateiname = QStringLiteral("kavozr.sdb");

} // namespace kavozr
