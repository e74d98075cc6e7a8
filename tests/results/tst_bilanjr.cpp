/*
 * Drives the BilanJr dialog, which decides what happens to the print log BILAN.RTF: four radio
 * options, confirmed by OK alone, print and then delete it, print and keep it, leave it, or delete
 * it. Each test starts from a log holding contenu and a TMPDIR pointed inside the temporary
 * folder. It scripts the context's confirmations, passwords and choice of print way, clicks an
 * option and OK, then checks what was printed or launched, the copy made for the RTF program, and
 * what is left of the log. Printing goes either through a launched desktop program, recorded in
 * bureau, or through vek's own printing, recorded in imprimante.
 */
#include "foundation/autorise.h"
#include "foundation/dossier_personnel.h"
#include "impression/document_imprime.h"
#include "results/bilanjr.h"
#include "results/journal.h"
#include "results/messages.h"
#include "support/contexte_test.h"
#include "support/octets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

// Lets IssueImpression be a data column in the tests below.
Q_DECLARE_METATYPE(vek::IssueImpression)

namespace {

// A log without its closing brace; the copy handed to the RTF program is expected to be contenu
// plus a closing brace line, while the log itself must stay unchanged.
const QByteArray contenu = "{\\rtf1\\ansi\r\n\\par Chlo\xe9\r\n";

// The two ways to print when the desktop has an RTF program, as the choice offers them.
constexpr int par_vek = 0;
// Indexes of the choice's buttons (labels 751 and 752); the scripted chooser returns one of them,
// or -1 in the cancel test.
constexpr int par_programme = 1;

} // namespace

// The print-log dialog at the end of a run, clicked through its real controls.
class TestBilanJr final : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<test::ContexteTest> m_t;

    test::ContexteTest& t() { return *m_t; }
    // The log lives in the _bilan subfolder that g.chemin_bilan points to.
    QString journal() const { return m_dossier->path() + u"/_bilan/BILAN.RTF"_s; }
    // The copy goes under TMPDIR, which init points to tmp, inside a per-user subfolder named by
    // nom_dossier_personnel.
    QString sortie() const
    {
        return m_dossier->path() + u"/tmp/"_s + nom_dossier_personnel() + u"/VIRN_sortie.rtf"_s;
    }

    // Radio button k, from 0 to 3; its label is text 41 + k.
    static QRadioButton* option(const BilanJr& d, int k)
    {
        return d.findChild<QRadioButton*>(u"Option_BilanJour(%1)"_s.arg(k));
    }
    static void ok(const BilanJr& d)
    {
        QTest::mouseClick(d.findChild<QPushButton*>(u"btn_ok"_s), Qt::LeftButton);
    }
    static void montre(BilanJr& d)
    {
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
    }

private slots:
    // Runs before each test; TMPDIR is set before any dialog is built, so the copy lands inside
    // the test folder.
    void init()
    {
        m_dossier = std::make_unique<QTemporaryDir>();
        QDir().mkpath(m_dossier->path() + u"/_bilan"_s);
        QDir().mkpath(m_dossier->path() + u"/tmp"_s);
        qputenv("TMPDIR", QFile::encodeName(m_dossier->path() + u"/tmp"_s));
        m_t = std::make_unique<test::ContexteTest>();
        t().charge_textes_demo();
        t().g.chemin_bilan = m_dossier->path() + u"/_bilan/"_s;
        t().g.empreinte_maitre = empreinte_mot_de_passe(u"BAVUNT"_s);
        // Unless a test says otherwise, the teacher prints with the RTF program.
        t().dialogues.choisis = {par_programme};
        // Every test starts with the log holding contenu.
        ecrit(journal(), contenu);
    }

    void opening_offers_to_leave_the_log_for_later()
    {
        t().ecran.taille_twips = {12000, 9000};
        BilanJr d(t().ctx);
        QCOMPARE(d.windowTitle(), t().ctx.libelle(40));
        QCOMPARE(d.findChild<QLabel*>(u"Etiqu_explic"_s)->text(), t().ctx.libelle(45));
        QCOMPARE(d.findChild<QPushButton*>(u"btn_ok"_s)->text(), t().ctx.libelle(10));
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(option(d, k)->text(), t().ctx.libelle(41 + k));
            QCOMPARE(option(d, k)->isChecked(), k == 2);
        }
        // Option 2, which leaves the log, is checked by default.
        QCOMPARE(d.choix_journal(), 2);
        // Centred: (12000 - 5670) / 2 = 3165 and (9000 - 2880) / 2 = 3060 twips.
        QCOMPARE(d.pos(), QPoint(211, 204));
        QCOMPARE(d.size(), QSize(378, 192));
        // There is no close button, so only OK leaves.
        QVERIFY(!d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void each_option_behind_its_password_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<Reponse>>("reponses");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("imprime");
        QTest::addColumn<bool>("efface");
        const QList<Reponse> oui{Reponse::Oui};
        const QList<Reponse> non{Reponse::Non};
        // question is the label the confirmation or prompt starts with: 46 for print and delete,
        // 47 for print and keep, 48 for delete, and 0 where option 2 asks nothing. The class
        // password matches whatever the case, and option 3 also takes the master password.
        QTest::addRow("0 allowed") << 0 << 0 << oui << QStringList() << 46 << true << true;
        QTest::addRow("0 refused") << 0 << 0 << non << QStringList() << 46 << false << false;
        QTest::addRow("0 by password")
            << 0 << 1 << QList<Reponse>() << QStringList{u"chat"_s} << 46 << true << true;
        QTest::addRow("0 wrong password")
            << 0 << 1 << QList<Reponse>() << QStringList{u"chien"_s} << 46 << false << false;
        QTest::addRow("1 allowed") << 1 << 0 << oui << QStringList() << 47 << true << false;
        QTest::addRow("1 refused") << 1 << 0 << non << QStringList() << 47 << false << false;
        QTest::addRow("2 asks nothing")
            << 2 << 0 << QList<Reponse>() << QStringList() << 0 << false << false;
        QTest::addRow("3 allowed") << 3 << 0 << oui << QStringList() << 48 << false << true;
        QTest::addRow("3 by master password")
            << 3 << 1 << QList<Reponse>() << QStringList{u"bavunt"_s} << 48 << false << true;
        QTest::addRow("3 refused") << 3 << 0 << non << QStringList() << 48 << false << false;
    }
    void each_option_behind_its_password()
    {
        QFETCH(int, choix);
        QFETCH(int, mode);
        QFETCH(QList<Reponse>, reponses);
        QFETCH(QStringList, saisies);
        QFETCH(int, question);
        QFETCH(bool, imprime);
        QFETCH(bool, efface);
        t().g.mode_mot_de_passe = mode;
        t().g.mot_de_passe = u"Chat"_s;
        t().dialogues.reponses = reponses;
        t().dialogues.saisies = saisies;
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, choix), Qt::LeftButton);
        QCOMPARE(d.choix_journal(), choix);
        ok(d);

        QVERIFY(!d.isVisible()); // OK closes, whatever the answer
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(t().dialogues.imprevus, 0);
        // Mode 0 asks a yes or no question; a password mode instead asks for input, with a prompt
        // starting with the same label.
        if (question == 0) {
            QVERIFY(t().dialogues.questions.isEmpty());
            QVERIFY(t().dialogues.demandes.isEmpty());
        } else if (mode == 0) {
            QCOMPARE(t().dialogues.questions.size(), 1);
            QCOMPARE(t().dialogues.questions[0].texte, t().ctx.libelle(question));
        } else {
            QCOMPARE(t().dialogues.demandes.size(), 1);
            QVERIFY(t().dialogues.demandes[0].question.startsWith(t().ctx.libelle(question)));
        }
        // Printing through par_programme, scripted in init, launches one program on the copy.
        QCOMPARE(t().bureau.lances.size(), imprime ? 1 : 0);
        if (imprime) {
            QCOMPARE(t().bureau.lances[0].second, sortie());
            QCOMPARE(lit(sortie()), contenu + "}\r\n");
        } else {
            QVERIFY(!QFile::exists(sortie()));
        }
        // A deleted log is gone entirely, and a kept one is unchanged byte for byte.
        QCOMPARE(QFile::exists(journal()), !efface);
        if (!efface)
            QCOMPARE(lit(journal()), contenu);
    }

    void the_arrow_keys_choose_an_option_too()
    {
        BilanJr d(t().ctx);
        montre(d);
        // With focus on option 2, arrow keys move within the radio group: Down checks 3, and Up
        // twice goes back to 1.
        option(d, 2)->setFocus();
        QTest::keyClick(option(d, 2), Qt::Key_Down);
        QVERIFY(option(d, 3)->isChecked());
        QCOMPARE(d.choix_journal(), 3);
        QTest::keyClick(option(d, 3), Qt::Key_Up);
        QTest::keyClick(option(d, 2), Qt::Key_Up);
        QCOMPARE(d.choix_journal(), 1);
    }

    void neither_escape_nor_closing_leaves_the_dialog()
    {
        BilanJr d(t().ctx);
        montre(d);
        // Escape and close() are both ignored, only OK closes, and with default option 2 the log
        // is untouched.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        d.close();
        QVERIFY(d.isVisible());
        ok(d);
        QVERIFY(!d.isVisible());
        QCOMPARE(lit(journal()), contenu);
    }

    void without_a_printable_copy_the_log_is_kept_and_the_teacher_told()
    {
        // A folder at the copy's path makes writing the copy fail.
        QVERIFY(QDir().mkpath(sortie())); // a folder where the copy must go
        t().dialogues.reponses = {Reponse::Oui};
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 0), Qt::LeftButton);
        ok(d);
        // The confirmation comes first, then the error naming the copy, titled with label 40;
        // nothing is launched and the log is kept.
        QCOMPARE(t().dialogues.questions.size(), 2);
        const auto& message = t().dialogues.questions[1];
        QVERIFY(!t().ctx.libelle(messages::sortie_non_ecrite).isEmpty());
        QVERIFY(message.texte.startsWith(t().ctx.libelle(messages::sortie_non_ecrite)));
        QVERIFY(message.texte.contains(u"VIRN_sortie.rtf"_s));
        QCOMPARE(message.titre, t().ctx.libelle(40));
        QCOMPARE(message.icone, Icone::Erreur);
        QVERIFY(t().bureau.lances.isEmpty());
        QCOMPARE(lit(journal()), contenu);
        QVERIFY(!d.isVisible());
    }

    void with_an_rtf_program_the_teacher_chooses_the_way()
    {
        t().dialogues.reponses = {Reponse::Oui};
        // With par_vek chosen, the document goes to imprimante and no program is launched; option
        // 1 keeps the log.
        t().dialogues.choisis = {par_vek};
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 1), Qt::LeftButton);
        ok(d);
        QCOMPARE(t().dialogues.choix_poses.size(), 1);
        const auto& choix = t().dialogues.choix_poses[0];
        QCOMPARE(choix.texte, t().ctx.libelle(750));
        QCOMPARE(choix.titre, t().ctx.libelle(40));
        QCOMPARE(choix.boutons, (QStringList{t().ctx.libelle(751), t().ctx.libelle(752)}));
        QCOMPARE(t().imprimante.documents.size(), 1);
        QVERIFY(t().bureau.lances.isEmpty());
        QCOMPARE(lit(journal()), contenu);
    }

    void cancelling_the_choice_prints_and_deletes_nothing()
    {
        t().dialogues.reponses = {Reponse::Oui};
        // With -1 returned by the chooser, nothing is printed, launched or deleted, and the dialog
        // still closes.
        t().dialogues.choisis = {-1};
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 0), Qt::LeftButton);
        ok(d);
        QVERIFY(t().imprimante.documents.isEmpty());
        QVERIFY(t().bureau.lances.isEmpty());
        QCOMPARE(lit(journal()), contenu);
        QVERIFY(!d.isVisible());
    }

    void without_an_rtf_program_the_print_dialog_is_the_way_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<IssueImpression>("issue");
        QTest::addColumn<bool>("efface");
        QTest::addColumn<int>("message");
        QTest::addRow("print, then delete") << 0 << IssueImpression::Imprime << true << 0;
        QTest::addRow("print and keep") << 1 << IssueImpression::Imprime << false << 0;
        QTest::addRow("dialog cancelled") << 0 << IssueImpression::Annule << false << 0;
        QTest::addRow("printer refused") << 0 << IssueImpression::Echec << false << 753;
    }
    void without_an_rtf_program_the_print_dialog_is_the_way()
    {
        QFETCH(int, choix);
        QFETCH(IssueImpression, issue);
        QFETCH(bool, efface);
        QFETCH(int, message);
        // No program is associated with RTF, so no way is asked and printing goes to imprimante.
        t().bureau.associe = false;
        t().dialogues.choisis.clear();
        // Oui answers the confirmation, and Ok answers a failure message when there is one.
        t().dialogues.reponses = {Reponse::Oui, Reponse::Ok};
        t().imprimante.issue = issue;
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, choix), Qt::LeftButton);
        ok(d);
        // No question of the way: there is only one.
        QVERIFY(t().dialogues.choix_poses.isEmpty());
        QVERIFY(t().bureau.lances.isEmpty());
        QCOMPARE(t().imprimante.documents.size(), 1);
        QVERIFY(texte_imprime(t().imprimante.documents[0]).contains(u"Chloé"_s));
        // Only a successful print with option 0 deletes the log. A cancelled print dialog keeps it
        // silently, and a refused print adds message 753 naming the log.
        QCOMPARE(QFile::exists(journal()), !efface);
        if (!efface)
            QCOMPARE(lit(journal()), contenu);
        if (message == 0) {
            QCOMPARE(t().dialogues.questions.size(), 1); // the password's question alone
        } else {
            QCOMPARE(t().dialogues.questions.size(), 2);
            QVERIFY(t().dialogues.questions[1].texte.startsWith(t().ctx.libelle(message)));
            QVERIFY(t().dialogues.questions[1].texte.contains(u"BILAN.RTF"_s));
        }
    }

    void entries_added_while_printing_wait_for_the_next_time()
    {
        t().dialogues.choisis = {par_vek};
        t().dialogues.reponses = {Reponse::Oui};
        const QByteArray nouvelle = "\\pard Lou\\par\r\n";
        // pendant runs during printing and appends an entry to the log.
        t().imprimante.pendant = [&] {
            QVERIFY(ajoute_octets(journal(), nouvelle) == ErreurFichier::Aucune);
        };
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 0), Qt::LeftButton);
        ok(d);
        QCOMPARE(t().dialogues.questions.size(), 1);
        // After printing with option 0, the log is reset to the prologue, and the entry added
        // meanwhile follows it, left for the next print.
        QCOMPARE(lit(journal()), *encode_lignes({prologue_rtf()}) + nouvelle);
    }

    void a_log_changed_otherwise_while_printing_is_kept_and_the_teacher_told()
    {
        t().dialogues.choisis = {par_vek};
        t().dialogues.reponses = {Reponse::Oui};
        const QByteArray autre = "{\\rtf1\\ansi\r\n\\par Lou\r\n";
        // Replaces the whole log during printing; the dialog must then keep it rather than delete
        // it, and report label 755.
        t().imprimante.pendant = [&] { ecrit(journal(), autre); };
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 0), Qt::LeftButton);
        ok(d);
        QCOMPARE(lit(journal()), autre);
        QCOMPARE(t().dialogues.questions.size(), 2);
        QVERIFY(t().dialogues.questions[1].texte.startsWith(t().ctx.libelle(755)));
    }

    void a_program_that_does_not_start_leaves_the_log()
    {
        // The launch fails: message 587 is shown and the log is kept.
        t().bureau.reussit = false;
        t().dialogues.reponses = {Reponse::Oui};
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 0), Qt::LeftButton);
        ok(d);
        QCOMPARE(t().dialogues.questions.size(), 2);
        QCOMPARE(t().dialogues.questions[1].texte, t().ctx.libelle(587));
        QCOMPARE(lit(journal()), contenu);
    }

    void another_accounts_copy_in_the_shared_temporary_folder_does_not_stop_printing()
    {
        // What an earlier account left there cannot be replaced, not even by root.
        QVERIFY(QDir().mkpath(m_dossier->path() + u"/tmp/VIRN_sortie.rtf/x"_s));
        t().dialogues.reponses = {Reponse::Oui};
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 1), Qt::LeftButton);
        ok(d);
        QCOMPARE(t().dialogues.questions.size(), 1); // the question, no failure
        QCOMPARE(t().bureau.lances.size(), 1);
        QCOMPARE(t().bureau.lances[0].second, sortie());
        QCOMPARE(lit(sortie()), contenu + "}\r\n");
        const QFileInfo dossier(QFileInfo(sortie()).path());
        // The per-user folder belongs to the effective user and grants nothing to group or others.
        QCOMPARE(dossier.ownerId(), geteuid());
        QCOMPARE(QFile::permissions(dossier.filePath()) &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                      QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    void a_link_in_place_of_the_users_folder_is_not_followed()
    {
        QTemporaryDir ailleurs;
        // The per-user folder is replaced by a symlink to another folder; nothing may be written
        // through it, and the copy is reported as not written.
        QVERIFY(QFile::link(ailleurs.path(), QFileInfo(sortie()).path()));
        t().dialogues.reponses = {Reponse::Oui};
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 0), Qt::LeftButton);
        ok(d);
        QVERIFY(QDir(ailleurs.path()).isEmpty());
        QCOMPARE(t().dialogues.questions.size(), 2);
        QVERIFY(t().dialogues.questions[1].texte.startsWith(
            t().ctx.libelle(messages::sortie_non_ecrite)));
        QVERIFY(t().bureau.lances.isEmpty());
        QCOMPARE(lit(journal()), contenu);
    }

    void a_log_that_cannot_be_deleted_is_reported()
    {
        // Root can delete in a read-only folder, so as root the deletion could not fail.
        if (geteuid() == 0)
            QSKIP("root deletes files in a read-only folder");
        const QString dossier = m_dossier->path() + u"/_bilan"_s;
        // The folder can only be read and entered, so BILAN.RTF cannot be removed.
        QVERIFY(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner));
        t().dialogues.reponses = {Reponse::Oui};
        BilanJr d(t().ctx);
        montre(d);
        QTest::mouseClick(option(d, 3), Qt::LeftButton);
        ok(d);
        // Write permission is restored right after OK and before any check, so the folder can be
        // removed with the test folder even if a check below fails.
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(t().dialogues.questions.size(), 2);
        QVERIFY(t().dialogues.questions[1].texte.startsWith(
            t().ctx.libelle(messages::journal_non_efface)));
        QCOMPARE(lit(journal()), contenu);
    }
};

QTEST_MAIN(TestBilanJr)
#include "tst_bilanjr.moc"
