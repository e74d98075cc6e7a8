/*
 * End-to-end tests of the two command-line modes. lance runs the copied program as a separate
 * process with no display variables, from the deployment's program folder, and collects its exit
 * status, standard output and standard error in a Sortie. init builds a fresh deployment and
 * copies the built executable into it before each test. The PDFs are checked as text through
 * pdftotext when it is installed. The data-driven case pairs each unusable command line with its
 * status and part of its error message.
 */
#include "support/deploiement_test.h"
#include "support/octets.h"
#include "support/pdf_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// A run that times out or crashes keeps statut at -1, so it fails every status comparison.
struct Sortie {
    int statut = -1;
    QString sortie;
    QString erreurs;
};

} // namespace

// vek --fiche and vek --pdf-journal, run as a teacher runs them: the program itself, in its
// own folder, on a machine with no display.
class TestCommandesPdf final : public QObject {
    Q_OBJECT
    std::unique_ptr<test::DeploiementTest> m_d;

    QString programme() const { return m_d->chemin(u"vek"_s); }

    Sortie lance(const QStringList& arguments) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No display at all, and no platform chosen for the program.
        env.remove(u"DISPLAY"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        env.remove(u"QT_QPA_PLATFORM"_s);
        p.setProcessEnvironment(env);
        // Relative paths in the arguments, such as EXO/animaux.vek or fiche.pdf, resolve in the
        // program folder, where m_d->chemin later finds the outputs.
        p.setWorkingDirectory(m_d->programme());
        p.start(programme(), arguments);
        // After 60 seconds the run counts as failed and yields an empty Sortie.
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void init()
    {
        m_d = std::make_unique<test::DeploiementTest>(true, true);
        // init runs before every test function, so each test gets its own folder and the copy
        // never meets an existing file.
        QVERIFY(QFile::copy(QStringLiteral(VEK_PROGRAMME), programme()));
    }

    void a_worksheet_and_its_key_from_the_command_line()
    {
        const Sortie fiche =
            lance({u"--fiche"_s, u"EXO/animaux.vek"_s, u"fiche.pdf"_s, u"--graine"_s, u"4711"_s});
        QCOMPARE(fiche.statut, 0);
        QCOMPARE(fiche.sortie.trimmed(), u"Mélange n° 4711"_s);
        // The first run names the exercise in lower case and this one in upper case; both must
        // succeed.
        const Sortie cle = lance({u"--fiche"_s, u"EXO/ANIMAUX.VEK"_s, u"cle.pdf"_s, u"--corrige"_s,
                                  u"--graine"_s, u"4711"_s, u"--aide"_s});
        QCOMPARE(cle.statut, 0);
        const auto texte = test::texte_pdf(m_d->chemin(u"fiche.pdf"_s));
        // The status checks above have already run; only the text checks need pdftotext.
        if (!texte)
            QSKIP(test::pdftotext_absent);
        QVERIFY(texte->contains(u"Les animaux et leurs petits"_s));
        QVERIFY(texte->contains(u"Nom :"_s));
        QVERIFY(!texte->contains(u"Corrigé"_s));
        // Dereferenced without a check because the tool was found for the first file.
        const QString corrige = *test::texte_pdf(m_d->chemin(u"cle.pdf"_s));
        QVERIFY(corrige.contains(u"Corrigé"_s));
        QVERIFY(corrige.contains(u"Mélange n° 4711"_s));
        // The same number, the same sheet.
        QCOMPARE(
            lance({u"--fiche"_s, u"EXO/ANIMAUX.VEK"_s, u"encore.pdf"_s, u"--graine"_s, u"4711"_s})
                .statut,
            0);
        QCOMPARE(*test::texte_pdf(m_d->chemin(u"encore.pdf"_s)), *texte);
    }

    void the_print_log_from_the_command_line()
    {
        // No BILAN.RTF exists yet, so the run ends with status 1, a message naming the file, and
        // no PDF.
        const Sortie sans = lance({u"--pdf-journal"_s, u"journal.pdf"_s});
        QCOMPARE(sans.statut, 1);
        QVERIFY(sans.erreurs.contains(u"Il n'y a pas de bilans à imprimer"_s));
        QVERIFY(sans.erreurs.contains(u"BILAN.RTF"_s));
        QVERIFY(!QFile::exists(m_d->chemin(u"journal.pdf"_s)));

        // The fixture is read from the source tree, beside this test's folder.
        m_d->ecrit(u"_bilan/BILAN.RTF"_s,
                   test::lit(QFileInfo(test::source(__FILE__)).absolutePath() +
                             u"/../results/fixtures/journal_quatre_entrees.rtf"_s));
        const QByteArray avant = m_d->lit(u"_bilan/BILAN.RTF"_s);
        QCOMPARE(lance({u"--pdf-journal"_s, u"journal.pdf"_s}).statut, 0);
        // Making a PDF prints nothing and deletes nothing.
        QCOMPARE(m_d->lit(u"_bilan/BILAN.RTF"_s), avant);
        const auto texte = test::texte_pdf(m_d->chemin(u"journal.pdf"_s));
        if (!texte)
            QSKIP(test::pdftotext_absent);
        QVERIFY(test::dans_l_ordre(*texte, {u"Léa"_s, u"Noé"_s, u"Chloé"_s, u"Zoé"_s}));
    }

    // Status 2 marks a command line that cannot be used and status 1 a run that fails on its
    // files; the shuffle number is limited to 999999, so 1000000 is refused like abc.
    void what_goes_wrong_is_said_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QString>("message");
        QTest::addRow("worksheet without its output")
            << QStringList{u"--fiche"_s, u"EXO/ANIMAUX.VEK"_s} << 2 << u"Utilisation"_s;
        QTest::addRow("unknown option")
            << QStringList{u"--fiche"_s, u"EXO/ANIMAUX.VEK"_s, u"x.pdf"_s, u"--couleur"_s} << 2
            << u"Utilisation"_s;
        QTest::addRow("a shuffle number that is none")
            << QStringList{u"--fiche"_s, u"EXO/ANIMAUX.VEK"_s, u"x.pdf"_s, u"--graine"_s, u"abc"_s}
            << 2 << u"999999"_s;
        QTest::addRow("a shuffle number too large")
            << QStringList{u"--fiche"_s, u"EXO/ANIMAUX.VEK"_s, u"x.pdf"_s, u"--graine"_s,
                           u"1000000"_s}
            << 2 << u"999999"_s;
        QTest::addRow("a missing exercise")
            << QStringList{u"--fiche"_s, u"EXO/ABSENT.VEK"_s, u"x.pdf"_s} << 1 << u"ABSENT.VEK"_s;
        QTest::addRow("an output that cannot be written")
            << QStringList{u"--fiche"_s, u"EXO/ANIMAUX.VEK"_s, u"nulle/part/x.pdf"_s} << 1
            << u"Le fichier PDF ne peut pas être écrit"_s;
        QTest::addRow("the log with too many arguments")
            << QStringList{u"--pdf-journal"_s, u"a.pdf"_s, u"b.pdf"_s} << 2
            << u"Utilisation : vek --pdf-journal"_s;
    }
    void what_goes_wrong_is_said()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, statut);
        QFETCH(QString, message);
        const Sortie s = lance(arguments);
        QCOMPARE(s.statut, statut);
        QVERIFY2(s.erreurs.contains(message), qPrintable(s.erreurs));
        // No failing run leaves x.pdf in the program folder.
        QVERIFY(!QFile::exists(m_d->chemin(u"x.pdf"_s)));
    }
};

// The test needs no window of its own; only the launched program is checked.
QTEST_GUILESS_MAIN(TestCommandesPdf)
#include "tst_commandes_pdf.moc"
