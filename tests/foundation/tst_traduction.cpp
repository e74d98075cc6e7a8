#include "foundation/table_libelles.h"
#include "support/deploiement_test.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

QString sources()
{
    return QFileInfo(test::source(__FILE__)).absolutePath() + u"/../../src"_s;
}

QString demo()
{
    return QStringLiteral(VEK_DEMO_SOURCE);
}

// The program's code with its comments blanked out, so that a number in a comment is no use.
QString sans_commentaires(const QString& code)
{
    static const QRegularExpression commentaire(uR"(//[^\n]*|/\*.*?\*/)"_s,
                                                QRegularExpression::DotMatchesEverythingOption);
    QString s = code;
    return s.replace(commentaire, u" "_s);
}

// The text from just after an opening bracket to its matching closing one.
QString entre(const QString& code, qsizetype ouvrant, QChar ouvre, QChar ferme)
{
    int profondeur = 0;
    for (qsizetype i = ouvrant; i < code.size(); ++i) {
        if (code[i] == ouvre)
            ++profondeur;
        else if (code[i] == ferme && --profondeur == 0)
            return code.mid(ouvrant + 1, i - ouvrant - 1);
    }
    return {};
}

// The last argument of a call's argument list, at the top level of brackets.
QString dernier_argument(const QString& arguments)
{
    int profondeur = 0;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QChar c = arguments[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++profondeur;
        else if (c == u')' || c == u']' || c == u'}')
            --profondeur;
        else if (c == u',' && profondeur == 0)
            debut = i + 1;
    }
    return arguments.mid(debut);
}

void nombres(const QString& expression, QSet<int>& vus)
{
    static const QRegularExpression entier(uR"((?<![\w.])(\d+)(?![\w.]))"_s);
    for (const auto& m : entier.globalMatch(expression)) {
        const int n = m.captured(1).toInt();
        if (n > 0 && n < 1000)
            vus.insert(n);
    }
}

// Every place where the code names a text by its number:
// - libelle(...) calls, "libelle(850 + k)" counting as 850 (the table gives 851 and on);
// - tips given to a tip line (conseils->ajoute(control, n)) and returned by the functions
//   that choose a tip (conseil_...);
// - named numbers declared in a namespace called messages, textes or libelles.
// Numbers the scan cannot see must still be in the French table, which counts too.
QSet<int> numeros_du_code()
{
    static const QRegularExpression appel_libelle(uR"(\blibelle\s*\()"_s);
    static const QRegularExpression appel_conseil(uR"(\w*conseils?\w*\s*(->|\.)\s*ajoute\s*\()"_s,
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fonction_conseil(
        uR"(\bconseil\w*\s*\([^;{)]*\)\s*(const\s*)?\{)"_s);
    static const QRegularExpression retour(uR"(\breturn\b([^;]*);)"_s);
    static const QRegularExpression espace_noms(
        uR"(\bnamespace\s+[\w:]*(messages|textes|libelles)\w*\s*\{)"_s);
    static const QRegularExpression constante(uR"(\bconstexpr\s+int\s+\w+\s*=\s*(\d+)\s*;)"_s);

    QSet<int> vus;
    QDirIterator it(sources(), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString code = sans_commentaires(QString::fromUtf8(f.readAll()));
        for (const auto& m : appel_libelle.globalMatch(code))
            nombres(entre(code, m.capturedEnd() - 1, u'(', u')'), vus);
        for (const auto& m : appel_conseil.globalMatch(code))
            nombres(dernier_argument(entre(code, m.capturedEnd() - 1, u'(', u')')), vus);
        for (const auto& m : fonction_conseil.globalMatch(code)) {
            const QString corps = entre(code, m.capturedEnd() - 1, u'{', u'}');
            for (const auto& r : retour.globalMatch(corps))
                nombres(r.captured(1), vus);
        }
        for (const auto& m : espace_noms.globalMatch(code)) {
            const QString corps = entre(code, m.capturedEnd() - 1, u'{', u'}');
            for (const auto& c : constante.globalMatch(corps))
                vus.insert(c.captured(1).toInt());
        }
    }
    return vus;
}

// The numbers that carry an entry in a text-table file.
QSet<int> numeros_de(const QString& chemin)
{
    TableLibelles t;
    t.charge_libelles(chemin);
    QSet<int> vus;
    for (const QString& e : t.entrees())
        vus.insert(e.left(3).toInt());
    return vus;
}

QString liste(QSet<int> numeros)
{
    QList<int> tries(numeros.begin(), numeros.end());
    std::sort(tries.begin(), tries.end());
    QStringList s;
    for (int n : tries)
        s.append(u"%1"_s.arg(n, 3, 10, QChar(u'0')));
    return s.join(u", "_s);
}

} // namespace

class TestTraduction final : public QObject {
    Q_OBJECT
private slots:
    void the_scan_finds_the_numbers_of_every_kind_of_place()
    {
        const QSet<int> code = numeros_du_code();
        // 12 and 15 from one conditional call, 850 from a loop, 142 from a tip chosen by a
        // function, 301 from a tip line, 881 from a named number.
        for (int n : {12, 15, 850, 142, 301, 881, 800, 802})
            QVERIFY2(code.contains(n), qPrintable(QString::number(n) + u" in "_s + liste(code)));
        QVERIFY(code.size() > 60);
    }

    void every_text_the_program_uses_is_in_french_and_in_english()
    {
        const QSet<int> code = numeros_du_code();
        const QSet<int> fr = numeros_de(demo() + u"/ressourc/VIRN.TXT"_s) +
                             numeros_de(demo() + u"/ressourc/VEK.TXT"_s);
        const QSet<int> en = numeros_de(demo() + u"/ressourc/en/VIRN.TXT"_s) +
                             numeros_de(demo() + u"/ressourc/en/VEK.TXT"_s);
        const QSet<int> sans_francais = code - fr;
        QVERIFY2(sans_francais.isEmpty(),
                 qPrintable(u"used by the program, missing in ressourc/VIRN.TXT and VEK.TXT "
                            u"(tools/demo_texts.py): "_s +
                            liste(sans_francais)));
        const QSet<int> sans_anglais = (code + fr) - en;
        QVERIFY2(sans_anglais.isEmpty(),
                 qPrintable(u"missing in ressourc/en/ (add them to EN in tools/demo_texts.py): "_s +
                            liste(sans_anglais)));
    }

    // One class folder and one exercise folder serve every language, so the texts that name
    // files, folders and fonts are the same in each table.
    void texts_that_name_files_are_the_same_in_both_languages_data()
    {
        QTest::addColumn<int>("numero");
        for (int n : {377, 378, 379, 405, 406, 407, 408, 801, 802, 808})
            QTest::addRow("%03d", n) << n;
    }
    void texts_that_name_files_are_the_same_in_both_languages()
    {
        QFETCH(int, numero);
        TableLibelles fr;
        fr.charge_libelles(demo() + u"/ressourc/VIRN.TXT"_s);
        fr.charge_libelles(demo() + u"/ressourc/VEK.TXT"_s);
        TableLibelles en;
        en.charge_libelles(demo() + u"/ressourc/en/VIRN.TXT"_s);
        en.charge_libelles(demo() + u"/ressourc/en/VEK.TXT"_s);
        QVERIFY(!fr.libelle(numero).isEmpty());
        QCOMPARE(en.libelle(numero), fr.libelle(numero));
    }
};

QTEST_APPLESS_MAIN(TestTraduction)
#include "tst_traduction.moc"
