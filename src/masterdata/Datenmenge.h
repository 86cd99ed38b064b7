#pragma once

// A table of the database as an editable dataset: the rows of "select * from <table>", a
// current row, and the states browse, edit and insert with an edit buffer, posted row by row.
// Views bind to it as a read-only model; edits go through the dataset's operations, so that
// a refused post can leave the row in edit with the user's values.

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace kavozr {

enum class TDatenmengenZustand { dsInactive, dsBrowse, dsEdit, dsInsert };

class TDatenmenge : public QAbstractTableModel {
    Q_OBJECT
public:
    // verbindung: name of an open QSqlDatabase connection; schluessel: the key column that the
    // database assigns on insert.
    TDatenmenge(QString verbindung, QString tabelle, QString schluessel, QObject* parent = nullptr);

    void Open();
    void Close();
    bool Active() const { return FZustand != TDatenmengenZustand::dsInactive; }
    TDatenmengenZustand State() const { return FZustand; }

    int RecordCount() const { return static_cast<int>(FZeilen.size()); }
    bool IsEmpty() const { return FZeilen.empty(); }
    // The current row, -1 when there is none. Moving away from an edited row posts it.
    int RecNo() const { return FZeile; }
    void SetRecNo(int zeile);
    // Makes the first row whose field equals the value current; false when there is none.
    bool Locate(const QString& feld, const QVariant& wert);

    // Append starts a new row at the end (insert state, then OnNewRecord). Edit copies the
    // current row into the edit buffer. Post runs BeforePost, which refuses by throwing, and
    // stores the buffer. Cancel drops it. Delete removes the current row from the table.
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    bool HatFeld(const QString& name) const { return FFelder.indexOf(name) >= 0; }
    // The model column of a field; throws std::invalid_argument for an unknown name.
    int Feldnummer(const QString& name) const;
    // Values of the current row (the edit buffer while editing); NULL is an invalid or null
    // variant. Setting a field of a browsed row starts editing it.
    QVariant Feld(const QString& name) const;
    // As Feld, but NULL for a field the table lacks: an older table keeps its columns.
    QVariant FeldOderNULL(const QString& name) const;
    void SetzeFeld(const QString& name, const QVariant& wert);

    // Fields with text events show and take text through them.
    using TGetText = std::function<QString(const QVariant& wert)>;
    using TSetText = std::function<void(const QString& text)>;
    void SetzeTextereignisse(const QString& feld, TGetText getText, TSetText setText);
    QString FeldText(const QString& name) const;
    void SetzeFeldText(const QString& name, const QString& text);
    // What a field's text is typed as: its value type, or QString for fields with text events.
    QMetaType Eingabetyp(const QString& name) const;

    std::function<void()> BeforePost;
    std::function<void()> OnNewRecord;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void zustandGeaendert(kavozr::TDatenmengenZustand zustand);
    void aktuelleZeileGeaendert(int zeile);

private:
    using TZeile = QVariantList;

    const TZeile& AngezeigteZeile(int zeile) const;
    void SetzeZustand(TDatenmengenZustand zustand);
    void SetzeZeile(int zeile);
    // Removes the current row from the display; danach is the current row after it.
    void EntferneAktuelleZeile(int danach);
    void ZeileGeaendert(int zeile);
    void FuegeEin();
    void Aendere();

    QString FVerbindung;
    QString FTabelle;
    QString FSchluessel;
    QSqlRecord FFelder;
    std::vector<TZeile> FZeilen;
    TZeile FPuffer;
    int FZeile = -1;
    int FZeileVorAppend = -1;
    TDatenmengenZustand FZustand = TDatenmengenZustand::dsInactive;

    struct TTextereignisse {
        TGetText getText;
        TSetText setText;
    };
    QHash<QString, TTextereignisse> FTextereignisse; // by upper-case field name
};

} // namespace kavozr
