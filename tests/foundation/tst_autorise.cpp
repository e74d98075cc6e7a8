/*
 * Tests the confirmation gate autorise and the helpers that open a document or a web address, all
 * driven through test::ContexteTest. Its scripted dialogues hand back queued answers and record
 * every question and every input request. Its bureau records each launch instead of starting a
 * program, and can be set to report no associated program or a failed launch.
 */
#include "foundation/autorise.h"
#include "foundation/ouvertures.h"
#include "support/contexte_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

class TestAutorise final : public QObject {
    Q_OBJECT
private slots:
    // With no password mode set, autorise asks a Yes/No question whose title is text 800, and it
    // returns true only for Oui. The queued answers are used in order, so Non then Oui gives false
    // then true, and no typed input is ever requested.
    void class_without_password_asks_yes_or_no()
    {
        test::ContexteTest t;
        t.textes.ajoute_ligne(u"800 Titre"_s);
        t.dialogues.reponses = {Reponse::Non, Reponse::Oui};
        QVERIFY(!autorise(t.ctx, u"Supprimer ?"_s));
        QVERIFY(autorise(t.ctx, u"Supprimer ?"_s));
        QCOMPARE(t.dialogues.questions.size(), 2);
        QCOMPARE(t.dialogues.questions[0].texte, u"Supprimer ?"_s);
        QCOMPARE(t.dialogues.questions[0].titre, u"Titre"_s);
        QCOMPARE(t.dialogues.questions[0].icone, Icone::Question);
        QCOMPARE(t.dialogues.questions[0].boutons, Boutons::OuiNon);
        QVERIFY(t.dialogues.demandes.isEmpty());
    }

    // In mode 1 the typed answer is trimmed and compared without regard to case, using the same
    // capitals as majuscules: ß matches ß in either case but never SS, and É matches é. The master
    // word, given only as a fingerprint, is also accepted, and an empty class password accepts an
    // empty answer.
    void class_password_data()
    {
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("accepte");
        QTest::addRow("same") << u"Chat"_s << u"Chat"_s << true;
        QTest::addRow("any case") << u"Chat"_s << u"cHAT"_s << true;
        QTest::addRow("spaces around") << u"Chat"_s << u"  chat "_s << true;
        QTest::addRow("master in lower case") << u"Chat"_s << u"bavunt"_s << true;
        QTest::addRow("shorter") << u"Chat"_s << u"Cha"_s << false;
        QTest::addRow("different") << u"Chat"_s << u"Chien"_s << false;
        QTest::addRow("empty answer") << u"Chat"_s << QString() << false;
        QTest::addRow("accents upper-cased") << u"élève"_s << u"ÉLÈVE"_s << true;
        // Capitals as the family's programs make them: "ß" has none, it is not "SS".
        QTest::addRow("sharp s is not SS") << u"STRASSE"_s << u"straße"_s << false;
        QTest::addRow("sharp s in any case") << u"Straße"_s << u"STRAßE"_s << true;
        QTest::addRow("empty password, empty answer") << QString() << QString() << true;
        QTest::addRow("empty password, master") << QString() << u"BAVUNT"_s << true;
        QTest::addRow("empty password, other") << QString() << u"x"_s << false;
    }
    // The single input request joins the question and text 120 with CRLF, allows at most 20
    // characters and masks what is typed. No Yes/No question is shown in this mode.
    void class_password()
    {
        QFETCH(QString, mot_de_passe);
        QFETCH(QString, tape);
        QFETCH(bool, accepte);
        test::ContexteTest t;
        t.textes.ajoute_ligne(u"120 Mot de passe :"_s);
        t.g.mode_mot_de_passe = 1;
        t.g.mot_de_passe = mot_de_passe;
        t.g.empreinte_maitre = empreinte_mot_de_passe(u"BAVUNT"_s);
        t.dialogues.saisies = {tape};
        QCOMPARE(autorise(t.ctx, u"Supprimer ?"_s), accepte);
        QCOMPARE(t.dialogues.demandes.size(), 1);
        QCOMPARE(t.dialogues.demandes[0].question, u"Supprimer ?\r\nMot de passe :"_s);
        QCOMPARE(t.dialogues.demandes[0].longueur_max, 20);
        QVERIFY(t.dialogues.demandes[0].masque);
        QVERIFY(t.dialogues.questions.isEmpty());
    }

    // empreinte_maitre is never assigned here, so the master word typed exactly is refused like
    // any other wrong password.
    void no_master_password_without_its_setting()
    {
        test::ContexteTest t;
        t.g.mode_mot_de_passe = 2;
        t.g.mot_de_passe = u"chat"_s;
        t.dialogues.saisies = {u"BAVUNT"_s};
        QVERIFY(!autorise(t.ctx, u"?"_s));
    }

    // No typed answer is queued, so the scripted dialogue gives the empty answer. That is refused
    // against the non-empty password, and the empty string is left in g.reponse.
    void cancel_is_refused_when_the_class_has_a_password()
    {
        test::ContexteTest t;
        t.g.mode_mot_de_passe = 1;
        t.g.mot_de_passe = u"chat"_s;
        // Cancel answers "" whatever was typed.
        QVERIFY(!autorise(t.ctx, u"?"_s));
        QCOMPARE(t.g.reponse, QString());
    }

    // ouvre_document returns SansProgramme without a message when no program is associated or when
    // the file is absent. It finds the file whatever the case of its name and launches the real
    // path. Only a failed launch shows message 587, with an error icon and the title VIRN, and
    // returns Echec.
    void opening_a_document()
    {
        QTemporaryDir dossier;
        const QString rtf = dossier.filePath(u"sortie.rtf"_s);
        QFile f(rtf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        test::ContexteTest t;
        t.textes.ajoute_ligne(u"587 Impossible d'ouvrir"_s);

        t.bureau.associe = false; // nothing associated: silence, but the caller knows
        QCOMPARE(ouvre_document(t.ctx, rtf), Ouverture::SansProgramme);
        QVERIFY(t.bureau.lances.isEmpty());
        QVERIFY(t.dialogues.questions.isEmpty());

        t.bureau.associe = true;
        QCOMPARE(ouvre_document(t.ctx, dossier.filePath(u"absent.rtf"_s)),
                 Ouverture::SansProgramme);
        QVERIFY(t.bureau.lances.isEmpty());

        QCOMPARE(ouvre_document(t.ctx, dossier.filePath(u"SORTIE.RTF"_s)), Ouverture::Ouverte);
        QCOMPARE(t.bureau.lances.size(), 1);
        QCOMPARE(t.bureau.lances[0].second, rtf);
        QVERIFY(t.dialogues.questions.isEmpty());

        t.bureau.reussit = false; // the program cannot be started: message 587
        QCOMPARE(ouvre_document(t.ctx, rtf), Ouverture::Echec);
        QCOMPARE(t.dialogues.questions.size(), 1);
        QCOMPARE(t.dialogues.questions[0].texte, u"Impossible d'ouvrir"_s);
        QCOMPARE(t.dialogues.questions[0].titre, u"VIRN"_s);
        QCOMPARE(t.dialogues.questions[0].icone, Icone::Erreur);
    }

    // ouvre_adresse launches the address only once the local page exists, and shows no message
    // either when the page is missing or when the launch fails.
    void opening_an_address_is_silent_on_every_failure()
    {
        QTemporaryDir dossier;
        const QString page = dossier.filePath(u"index.htm"_s);
        test::ContexteTest t;
        ouvre_adresse(t.bureau, u"https://example.org"_s, page); // no such page
        QVERIFY(t.bureau.lances.isEmpty());
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        t.bureau.reussit = false;
        ouvre_adresse(t.bureau, u"https://example.org"_s, page);
        QCOMPARE(t.bureau.lances.size(), 1);
        QCOMPARE(t.bureau.lances[0].second, u"https://example.org"_s);
        QVERIFY(t.dialogues.questions.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestAutorise)
#include "tst_autorise.moc"
