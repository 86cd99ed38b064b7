#pragma once

// The service's dealings with its input folder: which order files are there, and taking one
// up without disturbing a writer that is still at work on it.

#include <QString>
#include <QStringList>

#include <memory>

namespace kavozr {

// An open file descriptor, closed with its owner.
class TDateideskriptor {
public:
    explicit TDateideskriptor(int fd) : fd(fd) {}
    ~TDateideskriptor();
    TDateideskriptor(const TDateideskriptor&) = delete;
    TDateideskriptor& operator=(const TDateideskriptor&) = delete;
    const int fd;
};

// A service's claim on the order it works on: an exclusive lock on the order file, held from
// taking it up until it is answered. It holds across processes (two services on one folder),
// moves with the file into the work folder, and ends with the process, so an order of a
// service killed on the way is free for the next one.
using TAuftragssperre = TDateideskriptor;

// Names of the order files directly in the folder (*.kza, in any case), sorted by name in any
// letter case; folders, hidden files, special files and links are left out. None when the
// folder is missing or is itself a link.
//
// Links are never taken: whoever drops an order drops the file itself. A link could make the
// service read, move and answer a file from anywhere the service may read.
QStringList SucheAuftraege(const QString& ordner);

// Names in the folder that look like order files but that the service cannot take: links,
// fifos and other special files, and names that are not valid in the locale's encoding (the
// file cannot be opened under the name the folder listing gives).
QStringList SucheNichtUebernehmbare(const QString& ordner);

// Takes the order file into the work folder (created when missing), where a crash cannot lose
// it, and returns the claim on it. None, leaving the file where it is, while another process
// has it open for writing or claimed, when it is a link, or when it carries no write
// permission at all (a read-only file, refused even to a super-user). Throws EFehlschlag with
// the system's reason when the move fails, also when the work folder is a link or no folder
// (then before the order is touched at all).
std::unique_ptr<TAuftragssperre> UebernimmAuftrag(const QString& datei,
                                                  const QString& arbeitsordner);

// Moves an order the service will not compute again into the folder (created when missing,
// never through a link in its place), under its own name or, when that is taken there, under
// "<name> (2).kza", "<name> (3).kza" and so on: nothing there is replaced. Throws EFehlschlag
// with the system's reason when the move fails.
void LegeBeiseite(const QString& datei, const QString& ordner);

// The claim on an order already in the work folder, left there by a service that stopped or
// was killed; none while another service works on it.
std::unique_ptr<TAuftragssperre> BeanspruchAuftrag(const QString& datei);

// What names one order file across crashes and restarts, so that its booking is recognised
// when it is computed again: its name, size, modification time and a hash of its content,
// read through the claim. Empty when the file cannot be read.
QString Vorgangsschluessel(const TAuftragssperre& sperre, const QString& name);

// The answer's file name in the output folder: the order's name with `endung` (".csv",
// ".err") for its extension, each letter in the case of the order's extension at that place.
// x.kza gives x.csv, x.KZA x.CSV: orders whose names differ only there never share an answer.
QString Antwortname(const QString& auftrag, const QString& endung);

// Makes room for an answer: a symbolic link under its name is removed, so that the answer
// is written as a file of its own and never through the link to wherever it points. Throws
// EFehlschlag with the system's reason when the link cannot be removed.
void EntferneVerknuepfung(const QString& antwort);

} // namespace kavozr
