/*
 * Checks the command-line exports that a school's script runs without opening a window. The
 * in-process tests call exporte_resultats with an argument list, the program's folder and a fixed
 * day, and compare the CSV bytes with what the screen's own export produces through attendu. The
 * last two tests copy the built program into the test deployment and strip the display variables
 * from its environment. They then run it for real, checking exit codes, standard error and the
 * files left in its working folder, for both the CSV export and the PDF overview.
 */
#include "classe_test.h"

#include "results/commande_export.h"
#include "results/tableau_vue.h"
#include "support/octets.h"
#include "support/pdf_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// A fixed "today" handed to every export, so neither its output nor the year attendu reads the
// view for depends on the clock.
const QDate aujourdhui(2026, 1, 5);

// What the screen's export of every line writes for class 00 of the fixture.
QByteArray attendu(const test::ClasseTest& c)
{
    // Builds the expected bytes without the command: a fresh context starts on the class, class
    // 0's view is read, and the lines table goes through the same CSV writer in the context's
    // language, so any drift between screen and command shows up as a byte difference.
    test::ContexteTest t;
    c.demarre(t);
    const VueClasse v = VueClasse::lit(source_vue(t.g, t.textes, 0, aujourdhui.year()));
    // The temporary folder and its file vanish when the function returns, so the bytes are read
    // before that.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"attendu.csv"_s);
    ecrit_tableau_csv(tableau_lignes(v, t.textes, u"CM1"_s), format_csv(t.g.langue), chemin);
    return test::lit(chemin);
}

} // namespace

// "vek --export-resultats NN FICHIER.csv", as a school's script runs it.
class TestCommandeExport final : public QObject {
    Q_OBJECT

private slots:
    void arguments_that_are_not_a_class_and_a_file_are_refused_data()
    {
        // Each row breaks the expected form, a class number of one or two digits with no sign
        // followed by one non-empty file name, and must end in SortieCommande::Usage.
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("nothing") << QStringList();
        QTest::addRow("no file") << QStringList{u"00"_s};
        QTest::addRow("not a number") << QStringList{u"CM1"_s, u"x.csv"_s};
        QTest::addRow("three digits") << QStringList{u"100"_s, u"x.csv"_s};
        QTest::addRow("a sign") << QStringList{u"-1"_s, u"x.csv"_s};
        QTest::addRow("an empty file name") << QStringList{u"00"_s, QString()};
        QTest::addRow("one too many") << QStringList{u"00"_s, u"x.csv"_s, u"y"_s};
    }
    void arguments_that_are_not_a_class_and_a_file_are_refused()
    {
        QFETCH(QStringList, arguments);
        test::ClasseTest c;
        const IssueCommande issue = exporte_resultats(arguments, c.d.programme(), aujourdhui);
        QCOMPARE(issue.sortie, SortieCommande::Usage);
        // The usage message must quote the command's syntax, so a script's author sees how to call
        // it.
        QVERIFY2(issue.message.contains(u"--export-resultats NN"_s), qPrintable(issue.message));
    }

    void every_line_of_the_class_is_written_and_the_damaged_ones_are_named()
    {
        test::ClasseTest c;
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"classe.csv"_s);
        // Both the padded and the unpadded number must reach class 00; the file is removed first
        // so the second pass cannot succeed on the first pass's output.
        for (const QString& numero : {u"00"_s, u"0"_s}) {
            QFile::remove(chemin);
            const IssueCommande issue =
                exporte_resultats({numero, chemin}, c.d.programme(), aujourdhui);
            QCOMPARE(issue.sortie, SortieCommande::Reussie);
            QCOMPARE(test::lit(chemin), attendu(c));
            // A damaged result file is listed with its pupil while the export still reports
            // success.
            QVERIFY2(issue.message.contains(u"EXO_0000.DAT (Léa) : 1"_s),
                     qPrintable(issue.message));
        }
    }

    void a_class_that_does_not_exist_is_named()
    {
        test::ClasseTest c;
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"classe.csv"_s);
        const IssueCommande issue =
            exporte_resultats({u"7"_s, chemin}, c.d.programme(), aujourdhui);
        QCOMPARE(issue.sortie, SortieCommande::ClasseAbsente);
        // A class number given as "7" comes back padded to two digits in the message.
        QCOMPARE(issue.message, u"Cette classe n'existe pas : 07"_s);
        // An absent class leaves no file behind, not even an empty one.
        QVERIFY(!QFile::exists(chemin));
    }

    void a_file_that_cannot_be_written_is_named()
    {
        test::ClasseTest c;
        QTemporaryDir dossier;
        // The folder "absent" is never created, so opening the file must fail.
        const QString chemin = dossier.filePath(u"absent/classe.csv"_s);
        const IssueCommande issue =
            exporte_resultats({u"00"_s, chemin}, c.d.programme(), aujourdhui);
        QCOMPARE(issue.sortie, SortieCommande::NonEcrit);
        // The message ends with the path in the platform's own separators.
        QVERIFY2(issue.message.endsWith(QDir::toNativeSeparators(chemin)),
                 qPrintable(issue.message));
    }

    // The program itself, copied into a school's folder, with no window system at all.
    void the_program_exports_without_a_screen_and_says_what_failed()
    {
        test::ClasseTest c;
        const QString programme = c.d.chemin(u"vek"_s);
        // The program runs from a copy inside the test deployment so it finds that deployment's
        // classes; permissions are copied so the copy stays executable.
        QVERIFY(QFile::copy(QStringLiteral(VEK_PROGRAMME), programme));
        QVERIFY(
            QFile::setPermissions(programme, QFile::permissions(QStringLiteral(VEK_PROGRAMME))));
        QTemporaryDir sortie;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With no display variables left, a program that needed a window system would fail to
        // start, so these runs show the export works headless.
        for (const QString& v : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            env.remove(v);
        // Each run gets a new QProcess behind a unique_ptr, since a QObject cannot be copied or
        // moved out of the lambda; the output folder is the working folder, so relative file names
        // land there.
        const auto lance = [&](const QStringList& arguments) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->setWorkingDirectory(sortie.path());
            p->start(programme, QStringList{u"--export-resultats"_s} + arguments);
            // A hung run aborts the whole test binary instead of blocking it.
            if (!p->waitForFinished(60000))
                qFatal("vek --export-resultats did not end");
            return p;
        };

        // A file name relative to the folder the script runs in.
        const auto reussi = lance({u"00"_s, u"classe.csv"_s});
        QCOMPARE(reussi->exitStatus(), QProcess::NormalExit);
        QCOMPARE(reussi->exitCode(), int(SortieCommande::Reussie));
        // The file written by the real program must match the screen's export byte for byte.
        QCOMPARE(test::lit(sortie.filePath(u"classe.csv"_s)), attendu(c));
        // Damaged result files are reported on standard error, decoded here in the local 8-bit
        // encoding.
        QVERIFY(QString::fromLocal8Bit(reussi->readAllStandardError()).contains(u"EXO_0001.DAT"_s));

        const auto absente = lance({u"07"_s, u"autre.csv"_s});
        QCOMPARE(absente->exitCode(), int(SortieCommande::ClasseAbsente));
        // An error line is the message prefixed with "vek: " and ended by one newline, with
        // nothing else on standard error.
        QCOMPARE(QString::fromLocal8Bit(absente->readAllStandardError()),
                 u"vek: Cette classe n'existe pas : 07\n"_s);

        const auto usage = lance({});
        QCOMPARE(usage->exitCode(), int(SortieCommande::Usage));

        const auto refuse = lance({u"00"_s, u"absent/classe.csv"_s});
        QCOMPARE(refuse->exitCode(), int(SortieCommande::NonEcrit));
        QVERIFY(refuse->readAllStandardError().startsWith("vek: "));
    }

    // The overview as a PDF, as its screen prints it: "vek --pdf-vue NN FICHIER.pdf".
    void the_program_makes_the_overview_as_a_pdf()
    {
        test::ClasseTest c;
        const QString programme = c.d.chemin(u"vek"_s);
        QVERIFY(QFile::copy(QStringLiteral(VEK_PROGRAMME), programme));
        QTemporaryDir sortie;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& v : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            env.remove(v);
        const auto lance = [&](const QStringList& arguments) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->setWorkingDirectory(sortie.path());
            p->start(programme, QStringList{u"--pdf-vue"_s} + arguments);
            if (!p->waitForFinished(60000))
                qFatal("vek --pdf-vue did not end");
            return p;
        };
        const auto faite = lance({u"00"_s, u"vue.pdf"_s});
        // Exit codes here are plain numbers: 0 on success, 1 for an absent class, 2 for wrong
        // arguments.
        QCOMPARE(faite->exitCode(), 0);
        // The damaged lines are named; the PDF is made all the same.
        QVERIFY(QString::fromUtf8(faite->readAllStandardError()).contains(u"EXO_0000.DAT"_s));
        QCOMPARE(lance({u"07"_s, u"autre.pdf"_s})->exitCode(), 1);
        // As with the CSV command, an absent class writes no file.
        QVERIFY(!QFile::exists(sortie.filePath(u"autre.pdf"_s)));
        // A lone file name lacks the class number, so the usage text is printed.
        const auto usage = lance({u"vue.pdf"_s});
        QCOMPARE(usage->exitCode(), 2);
        QVERIFY(QString::fromUtf8(usage->readAllStandardError()).contains(u"--pdf-vue NN"_s));
        const auto texte = test::texte_pdf(sortie.filePath(u"vue.pdf"_s));
        // texte_pdf gives an empty value when pdftotext is missing; only the text check is then
        // skipped, after exit codes and messages were already verified.
        if (!texte)
            QSKIP(test::pdftotext_absent);
        // simplified() collapses the line breaks of the extracted text, and dans_l_ordre requires
        // each string to come after the previous one: the title, the three pupils in that order,
        // then the two last labels.
        QVERIFY2(test::dans_l_ordre(texte->simplified(),
                                    {u"Vue de la classe : CM1"_s, u"Léa"_s, u"Hugo"_s, u"Zoé"_s,
                                     u"Case libre 3"_s, u"Liens faux par essai"_s}),
                 qPrintable(*texte));
    }
};

// No application object is created, so nothing in these tests can rely on a GUI.
QTEST_APPLESS_MAIN(TestCommandeExport)
#include "tst_commande_export.moc"
