#pragma once

// The marks the service leaves beside an order in the work folder while it computes it, so that
// an order whose computation ends the program does not end it again at every start:
// - the marker ".in-Berechnung-<key>", written before the order is read and removed once it is
//   answered, left for a later tick or stopped. It holds how many computations of the order
//   have begun, then the order's name;
// - the crash note, the marker renamed to "<marker>.Absturz" when a fatal signal (SIGSEGV,
//   SIGBUS, SIGFPE, SIGILL, SIGABRT) ends the program during the computation.
// A program that ends without a chance to act (SIGKILL, power lost) leaves the marker as it was;
// such an order is computed once more, since the end may have had nothing to do with it.
// The key is a hash of the order's name, so that a marker fits beside any name.

#include <QByteArray>
#include <QString>

namespace kavozr {

class TBerechnungsmarke {
public:
    TBerechnungsmarke(const QString& arbeitsordner, const QString& auftrag);
    ~TBerechnungsmarke();
    TBerechnungsmarke(const TBerechnungsmarke&) = delete;
    TBerechnungsmarke& operator=(const TBerechnungsmarke&) = delete;

    // Whether the order's computation ended the program: by a crash, or twice without a trace.
    bool HatProgrammBeendet() const;
    // Marks one more computation of the order begun (the first when `neu`, whatever an older
    // order of the same name left) and arms the crash note. Throws EFehlschlag when the marker
    // cannot be written.
    void Beginne(bool neu);
    // Disarms the crash note and removes both marks.
    void Entferne() noexcept;

private:
    int begonnen() const;
    void entschaerfe() noexcept;

    const QString fMarke;
    const QByteArray fAuftragRoh, fMarkeRoh, fAbsturzRoh; // in the file system's encoding
    int fPlatz = -1; // armed in this place of the fatal signals' handler, or not at all
};

} // namespace kavozr
