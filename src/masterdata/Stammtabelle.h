#pragma once

// A table of the machine database as Qt's editable SQL model. Changes stay in the model until
// Speichere stores them; every new or changed row passes the table's check on its way into
// the file, so the window and the command line refuse the same rows with the same messages.
// The display role shows a value as the user reads it (numbers in the user's format, NULL
// empty); the edit role holds the value itself.

#include "base/Fehler.h"

#include <QSqlTableModel>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kavozr {

class TStammtabelle : public QSqlTableModel {
    Q_OBJECT

public:
    // Refuses a row by throwing EMeldung.
    using TPruefung = std::function<void(const QSqlRecord& zeile)>;
    // What a new row holds before anyone fills it.
    using TVorgaben = std::vector<std::pair<const char*, QVariant>>;

    // db: an open connection. Reads the whole table; a database error throws
    // std::runtime_error with the driver's text.
    TStammtabelle(const QSqlDatabase& db, const char* tabelle, TPruefung pruefung,
                  TVorgaben vorgaben);

    // The model column of a field, -1 when the table lacks it (an older table keeps its
    // columns).
    int Spalte(const char* feld) const;
    // NULL for a field the table lacks.
    QVariant Wert(int zeile, const char* feld) const;
    // Throws std::invalid_argument for a field the table lacks.
    void Setze(int zeile, const char* feld, const QVariant& wert);
    // The row whose key NR is nr; -1 when there is none.
    int Zeile(qlonglong nr) const;

    // Appends a row with the defaults and returns its number; stored by Speichere.
    int NeueZeile();
    // Stores every change. A refused row throws its check's message (EMeldung), a database
    // error std::runtime_error; either way nothing is stored and the changes stay in the
    // model, to be corrected or dropped with revertAll. The forms and commands change one
    // row at a time.
    void Speichere();
    // Removes the row from the file at once.
    void Loesche(int zeile);
    // The key the database gave the row NeueZeile appended last, once it is stored; 0 before.
    qlonglong NeuerSchluessel() const { return FNeuerSchluessel; }

    // A field shown as a text of its own (the collision module's machine names).
    void SetzeAnzeige(const char* feld, std::function<QString(const QVariant&)> text);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Reads every row, not the first chunk only, so that a row count is the table's.
    bool select() override;

protected:
    bool insertRowIntoTable(const QSqlRecord& zeile) override;
    bool updateRowInTable(int zeile, const QSqlRecord& werte) override;

private:
    bool Geprueft(const QSqlRecord& zeile);
    [[noreturn]] void WirfFehler();

    TPruefung FPruefung;
    TVorgaben FVorgaben;
    std::vector<std::pair<int, std::function<QString(const QVariant&)>>> FAnzeigen;
    std::optional<EMeldung> FAblehnung;
    qlonglong FNeuerSchluessel = 0;
};

} // namespace kavozr
