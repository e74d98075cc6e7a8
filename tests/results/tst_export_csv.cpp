/*
 * Pins down how result tables become CSV for a spreadsheet or a script. Single fields are checked
 * against the quoting and formula rules, numbers against each language's decimal mark, and whole
 * files byte for byte for a class built with awkward names and titles. The same files are read
 * back by Python's csv module and, when installed, round-tripped through LibreOffice Calc, and the
 * fields are compared with the table's own rows from rangs_csv. A last test checks that a failed
 * write reports its cause and leaves an earlier file as it was.
 */
#include "classe_test.h"

#include "results/csv.h"
#include "results/tableau_vue.h"
#include "results/vue_classe.h"
#include "support/octets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// Converts a UTF-16 literal to UTF-8 so expected bytes can hold accented text without escapes.
QByteArray utf8(const char16_t* texte)
{
    return QString::fromUtf16(texte).toUtf8();
}

// The UTF-8 byte order mark each written file starts with; Python's utf-8-sig encoding strips it
// on reading.
const QByteArray bom = "\xEF\xBB\xBF";

// A class whose names and titles hold what CSV must quote: the separators of both
// languages, double quotes, a line break (a roster written by another program may hold
// one), and a name that a spreadsheet would run as a formula.
struct ClasseDifficile {
    test::DeploiementTest d{true, false};

    // Settings, when given, are written before anything else so the language they choose is in
    // force when the class starts; with none, the default French tables apply.
    explicit ClasseDifficile(const QByteArray& reglages = {})
    {
        if (!reglages.isEmpty())
            d.ecrit(u"ressourc/VEK.INI"_s, reglages);
        // Only the first name holds a non-ASCII letter, so only it goes through the cp1252
        // encoder; the others are raw bytes. Pupils 0 to 3 appear in the Case column as 1 to 4.
        d.ecrit(u"../_groupes/GROUPE00.DAT"_s, test::roster({{0, *cp1252::encode(u"Dupont; Léa"_s)},
                                                             {1, "O\"Brien, Jo"},
                                                             {2, "Jo\r\nLou"},
                                                             {3, "=1+2"}}));
        const QString titre = u"Mots; \"outils\", etc."_s;
        // Pupil 0's single line: its numbers reappear in order in the French file as 5;5;0;1;60,
        // and the year "09" is written as 2009.
        d.ecrit(u"_bilan/EXO_0000.DAT"_s,
                test::ligne_resultat("09-03-05", titre, 5, 5, 0, 1, 60) + "\r\n");
        // Pupil 1 has two lines, one with the year "98" that the export writes as 1998, so
        // two-digit years are not all read as 20xx.
        d.ecrit(u"_bilan/EXO_0001.DAT"_s,
                test::ligne_resultat("98-12-31", titre, 5, 2, 1, 0, 9) + "\r\n" +
                    test::ligne_resultat("09-03-06", u"Zoo"_s, 4, 4, 0, 0, 30) + "\r\n");
        d.ecrit(u"_bilan/EXO_0002.DAT"_s,
                test::ligne_resultat("09-03-07", titre, 5, 5, 0, 0, 12) + "\r\n");
        d.ecrit(u"_bilan/EXO_0003.DAT"_s,
                test::ligne_resultat("09-03-07", u"Zoo"_s, 4, 4, 0, 2, 40) + "\r\n");
    }

    VueClasse vue(test::ContexteTest& t) const
    {
        // A deployment that fails to start aborts the run, since every test below relies on it.
        if (demarre(t.g, t.textes, d.programme()) != EchecDemarrage::Aucun)
            qFatal("the test deployment does not start");
        // Class 0's view, read for the year 2026.
        return VueClasse::lit(source_vue(t.g, t.textes, 0, 2026));
    }
};

// Reads a CSV file with Python's csv module, as a script of a school would; the records as
// lists of texts. Empty when Python is missing (the caller skips).
std::optional<QList<QStringList>> lu_par_python(const QString& chemin, QChar separateur)
{
    // Without python3 on the path the result is nullopt, which callers turn into a skip.
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    if (python.isEmpty())
        return std::nullopt;
    QProcess p;
    // newline='' lets the csv module keep a CR LF inside a quoted field, and the script prints the
    // records as a JSON array of arrays so they cross the process boundary unambiguously.
    p.start(python, {u"-c"_s,
                     u"import csv, json, sys\n"
                     u"with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                     u"    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n"_s,
                     chemin, QString(separateur)});
    // A timeout or a Python error returns an empty list rather than nullopt, so the later
    // comparison fails instead of skipping.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return QList<QStringList>();
    }
    QList<QStringList> rangs;
    // Each JSON record becomes one list of field texts, in file order.
    for (const QJsonValue& rang : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList champs;
        for (const QJsonValue& c : rang.toArray())
            champs.append(c.toString());
        rangs.append(champs);
    }
    return rangs;
}

} // namespace

// The overview's CSV files: the bytes for each language, and what a spreadsheet and a
// script read back from them.
class TestExportCsv final : public QObject {
    Q_OBJECT

private slots:
    void a_field_is_quoted_only_when_it_must_be_data()
    {
        // Each row maps a text and a separator to the written field: quotes are added only for the
        // active separator, a double quote (doubled inside), CR or LF; a leading =, +, - or @
        // first gets an apostrophe, and that text is then quoted if it still holds a special
        // character, as with "=A1;B1".
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QString>("champ");
        QTest::addRow("plain") << u"Léa"_s << u";"_s << u"Léa"_s;
        QTest::addRow("the other language's separator") << u"a,b"_s << u";"_s << u"a,b"_s;
        QTest::addRow("the separator") << u"a;b"_s << u";"_s << u"\"a;b\""_s;
        QTest::addRow("a comma in English") << u"a,b"_s << u","_s << u"\"a,b\""_s;
        QTest::addRow("a double quote") << u"O\"Brien"_s << u";"_s << u"\"O\"\"Brien\""_s;
        QTest::addRow("a line break") << u"Jo\r\nLou"_s << u";"_s << u"\"Jo\r\nLou\""_s;
        QTest::addRow("a lone LF") << u"Jo\nLou"_s << u","_s << u"\"Jo\nLou\""_s;
        QTest::addRow("empty") << QString() << u";"_s << QString();
        QTest::addRow("a formula") << u"=1+2"_s << u";"_s << u"'=1+2"_s;
        QTest::addRow("a formula after a plus") << u"+A1"_s << u";"_s << u"'+A1"_s;
        QTest::addRow("a formula after a minus") << u"-A1"_s << u";"_s << u"'-A1"_s;
        QTest::addRow("a command after an at") << u"@SUM(A1)"_s << u";"_s << u"'@SUM(A1)"_s;
        QTest::addRow("a formula that must be quoted too")
            << u"=A1;B1"_s << u";"_s << u"\"'=A1;B1\""_s;
        QTest::addRow("an equal sign further on") << u"a=b"_s << u";"_s << u"a=b"_s;
    }
    void a_field_is_quoted_only_when_it_must_be()
    {
        QFETCH(QString, texte);
        QFETCH(QString, separateur);
        QFETCH(QString, champ);
        // Only the separator's first character is passed, as champ_csv takes a single QChar.
        QCOMPARE(champ_csv(texte, separateur.front()), champ);
    }

    void each_language_has_its_separator_and_decimal_mark_data()
    {
        // An empty language stands for French; of the three, only English uses a comma separator
        // and a decimal point.
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QString>("nombre");
        QTest::addRow("French, the main tables") << QString() << u";"_s << u"0,7"_s;
        QTest::addRow("English") << u"en"_s << u","_s << u"0.7"_s;
        QTest::addRow("German") << u"de"_s << u";"_s << u"0,7"_s;
    }
    void each_language_has_its_separator_and_decimal_mark()
    {
        QFETCH(QString, langue);
        QFETCH(QString, separateur);
        QFETCH(QString, nombre);
        const FormatCsv f = format_csv(langue);
        QCOMPARE(QString(f.separateur), separateur);
        // Two thirds with one digit rounds to 0,7 or 0.7; whole values drop the decimal part, so
        // 2.0 gives "2" and 0.0 gives "0".
        QCOMPARE(nombre_csv(2.0 / 3, 1, f.decimale), nombre);
        QCOMPARE(nombre_csv(2.0, 1, f.decimale), u"2"_s);
        QCOMPARE(nombre_csv(0.0, 1, f.decimale), u"0"_s);
    }

    void the_bytes_of_every_line_in_french()
    {
        ClasseDifficile c;
        test::ContexteTest t;
        const VueClasse v = c.vue(t);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"lignes.csv"_s);
        // The lines table is written in the context's language, French here since no settings were
        // given.
        QCOMPARE(ecrit_tableau_csv(tableau_lignes(v, t.textes, u"CM1"_s), format_csv(t.g.langue),
                                   chemin),
                 ErreurFichier::Aucune);
        // Worked example: the title Mots; "outils", etc. holds the separator and double quotes, so
        // it is wrapped in quotes with each inner quote doubled; O"Brien, Jo is quoted for its
        // quote, not its comma; Jo's CR LF stays inside quotes; =1+2 only gains an apostrophe.
        const QByteArray attendu =
            bom +
            utf8(u"Élève;Case;Date;Exercice;Éléments;Liens trouvés;Aides;Liens faux;"
                 u"Secondes\r\n"
                 u"\"Dupont; Léa\";1;2009-03-05;\"Mots; \"\"outils\"\", etc.\";5;5;0;1;60\r\n"
                 u"\"O\"\"Brien, Jo\";2;1998-12-31;\"Mots; \"\"outils\"\", etc.\";5;2;1;0;9\r\n"
                 u"\"O\"\"Brien, Jo\";2;2009-03-06;Zoo;4;4;0;0;30\r\n"
                 u"\"Jo\r\nLou\";3;2009-03-07;\"Mots; \"\"outils\"\", etc.\";5;5;0;0;12\r\n"
                 u"'=1+2;4;2009-03-07;Zoo;4;4;0;2;40\r\n");
        QCOMPARE(test::lit(chemin), attendu);
    }

    void the_bytes_of_the_overview_in_english()
    {
        // The English settings change both the separator and the decimal mark; the language is
        // checked right after so a wrong start fails early.
        ClasseDifficile c("langue=en\r\n");
        test::ContexteTest t;
        const VueClasse v = c.vue(t);
        QCOMPARE(t.g.langue, u"en"_s);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"vue.csv"_s);
        // The overview receives the decimal point itself, because its numbers are formatted before
        // the writer sees them.
        QCOMPARE(ecrit_tableau_csv(tableau_vue(v, t.textes, u"Year 4"_s, u'.'),
                                   format_csv(t.g.langue), chemin),
                 ErreurFichier::Aucune);
        const QByteArray octets = test::lit(chemin);
        QVERIFY(octets.startsWith(bom));
        // Dropping the three BOM bytes and splitting on LF leaves each record with its trailing
        // CR, hence the "\r" ending every expected line.
        const QList<QByteArray> lignes = octets.mid(3).split('\n');
        // One header line: the pupil, the exercises, then each pupil's totals.
        // A title is shown without its double quotes, as the class list writes it.
        QCOMPARE(lignes[0], QByteArray("Pupil,\"Mots; outils, etc.\",Zoo,Exercises done,"
                                       "Exercises tried\r"));
        // In English the semicolon in "Dupont; Léa" is plain text and stays unquoted, while the
        // cell describing the try is quoted for its commas.
        QCOMPARE(lignes[1], utf8(u"Dupont; Léa,\"All linked, with mistakes or help (tries: 1; "
                                 u"last try: 5 of 5 links found, 1 wrong, 0 help, 60 seconds)\","
                                 u"Never tried,1,1\r"));
        // The class's rows: wrong links per try with the English decimal mark.
        QCOMPARE(lignes[6], QByteArray("Wrong links per try,0.3,1,,\r"));
        QCOMPARE(lignes[7], QByteArray("Pupils who did it,2,2,,\r"));
        // Eight records, then the empty text after the final CR LF.
        QCOMPARE(lignes.size(), 9);
        QVERIFY(lignes[8].isEmpty()); // the last record ends in CR LF too
    }

    void python_reads_back_every_field_data()
    {
        QTest::addColumn<QByteArray>("reglages");
        QTest::addRow("French") << QByteArray();
        QTest::addRow("English") << QByteArray("langue=en\r\n");
    }
    void python_reads_back_every_field()
    {
        QFETCH(QByteArray, reglages);
        ClasseDifficile c(reglages);
        test::ContexteTest t;
        const VueClasse v = c.vue(t);
        const FormatCsv f = format_csv(t.g.langue);
        QTemporaryDir dossier;
        // Both tables are written to the same path in turn, so each read sees only the file just
        // written.
        for (const TableauVue& tab : {tableau_lignes(v, t.textes, u"CM1"_s),
                                      tableau_vue(v, t.textes, u"CM1"_s, f.decimale)}) {
            const QString chemin = dossier.filePath(u"export.csv"_s);
            QCOMPARE(ecrit_tableau_csv(tab, f, chemin), ErreurFichier::Aucune);
            const auto lu = lu_par_python(chemin, f.separateur);
            if (!lu)
                QSKIP("python3 is not installed: the CSV files are not read back by a script");
            // rangs_csv gives the table's fields before any CSV quoting, which is what a correct
            // reader must recover.
            QList<QStringList> attendu = rangs_csv(tab);
            // Only the formula comes back changed: kept as text.
            for (QStringList& rang : attendu)
                for (QString& champ : rang)
                    if (champ.startsWith(u'='))
                        champ.prepend(u'\'');
            QCOMPARE(*lu, attendu);
        }
    }

    void libreoffice_opens_the_file_with_its_fields_data()
    {
        QTest::addColumn<QByteArray>("reglages");
        QTest::addColumn<int>("langue"); // the locale Calc reads the file in
        QTest::addRow("French") << QByteArray() << 1036;
        QTest::addRow("English") << QByteArray("langue=en\r\n") << 1033;
    }
    void libreoffice_opens_the_file_with_its_fields()
    {
        QFETCH(QByteArray, reglages);
        QFETCH(int, langue);
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed: too heavy for CI; the Python reading "
                  "checks the same fields");
        ClasseDifficile c(reglages);
        test::ContexteTest t;
        const VueClasse v = c.vue(t);
        const FormatCsv f = format_csv(t.g.langue);
        const TableauVue lignes = tableau_lignes(v, t.textes, u"CM1"_s);
        const TableauVue vue = tableau_vue(v, t.textes, u"CM1"_s, f.decimale);
        QTemporaryDir dossier;
        QCOMPARE(ecrit_tableau_csv(lignes, f, dossier.filePath(u"lignes.csv"_s)),
                 ErreurFichier::Aucune);
        QCOMPARE(ecrit_tableau_csv(vue, f, dossier.filePath(u"vue.csv"_s)), ErreurFichier::Aucune);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A separate HOME keeps Calc's profile inside the temporary folder, so the user's own is
        // neither read nor changed.
        env.insert(u"HOME"_s, dossier.path()); // a profile of its own
        const auto calc = [&](const QStringList& arguments) {
            QProcess p;
            p.setProcessEnvironment(env);
            // --headless and --norestore keep Calc from opening a window or offering to recover
            // documents; a run counts only if it ends with code 0 within two minutes.
            p.start(soffice, QStringList{u"--headless"_s, u"--norestore"_s} + arguments);
            return p.waitForFinished(120000) && p.exitCode() == 0;
        };
        // Calc reads each file as a teacher of that language opens it (the separator, the
        // double quote, UTF-8, the language's numbers), then writes what it understood:
        // comma-separated, numbers in English, every text cell quoted.
        QVERIFY(
            calc({u"--infilter=CSV:%1,34,76,1,,%2"_s.arg(int(f.separateur.unicode())).arg(langue),
                  u"--convert-to"_s, u"ods"_s, u"--outdir"_s, dossier.path(),
                  dossier.filePath(u"lignes.csv"_s), dossier.filePath(u"vue.csv"_s)}));
        const QString sortie = dossier.filePath(u"calc"_s);
        // The second pass exports both ODS files back to CSV in the calc folder with a fixed
        // comma, double quotes and English numbers, so the comparison no longer depends on the
        // input's language.
        QVERIFY(calc({u"--convert-to"_s, u"csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true"_s,
                      u"--outdir"_s, sortie, dossier.filePath(u"lignes.ods"_s),
                      dossier.filePath(u"vue.ods"_s)}));
        // Only the lines table is compared field by field; the overview is checked through one row
        // below.
        const auto lu = lu_par_python(sortie + u"/lignes.csv"_s, u',');
        if (!lu)
            QSKIP("python3 is not installed: Calc's reading cannot be compared");
        QList<QStringList> attendu = rangs_csv(lignes);
        for (QStringList& rang : attendu)
            for (QString& champ : rang) {
                if (champ.startsWith(u'='))
                    champ.prepend(u'\'');
                champ.replace(u"\r\n"_s, u"\n"_s); // a cell's line break is one LF in Calc
            }
        QCOMPARE(*lu, attendu);
        // Wrong links per try are numbers to Calc, not texts: unquoted once it writes them.
        const QString faux = t.textes.libelle(710);
        const QStringList rangs_vue =
            QString::fromUtf8(test::lit(sortie + u"/vue.csv"_s)).split(u'\n');
        // The label comes from the loaded texts so the row matches in each language; Calc quotes
        // it as text but leaves 0.3 and 1 bare, so it parsed them as numbers in the language's
        // notation.
        QVERIFY(rangs_vue.contains(u'"' + faux + u"\",0.3,1,,"_s));
    }

    void a_file_that_cannot_be_written_is_said_and_the_old_one_stays()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"vue.csv"_s);
        // An earlier file, made read-only, must survive the refused write unchanged.
        test::ecrit(chemin, "ancien");
        QFile::setPermissions(chemin, QFileDevice::ReadOwner);
        // A minimal table: a title, one header field and one row.
        const TableauVue tab{u"T"_s, {u"a"_s}, {{u"b"_s}}};
        // The default FormatCsv is enough here, as no field needs quoting.
        QCOMPARE(ecrit_tableau_csv(tab, {}, chemin), ErreurFichier::LectureSeule);
        QCOMPARE(test::lit(chemin), QByteArray("ancien"));
        QCOMPARE(ecrit_tableau_csv(tab, {}, dossier.filePath(u"absent/vue.csv"_s)),
                 ErreurFichier::Ecriture);
        QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(ecrit_tableau_csv(tab, {}, chemin), ErreurFichier::Aucune);
        // Once writable again the file is replaced whole; the title is not written, only the BOM,
        // the header and the row, each ending in CR LF.
        QCOMPARE(test::lit(chemin), bom + "a\r\nb\r\n");
    }
};

QTEST_APPLESS_MAIN(TestExportCsv)
#include "tst_export_csv.moc"
