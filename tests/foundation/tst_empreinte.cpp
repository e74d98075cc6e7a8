#include "foundation/empreinte.h"
#include "foundation/verrou_fichier.h"
#include "support/octets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

namespace {

// What another PC does to the file between this screen's read and its write.
enum class Ailleurs { Rien, MemesOctets, UnOctetChange, UnOctetDePlus, Vide, Supprime, Cree };

} // namespace

Q_DECLARE_METATYPE(Ailleurs)
Q_DECLARE_METATYPE(Empreinte::Genre)
Q_DECLARE_METATYPE(ErreurFichier)

// A screen's write never undoes what another PC saved since the screen read the file.
class TestEmpreinte final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString d(const QString& nom) const { return m_dossier.filePath(nom); }

private slots:
    void init()
    {
        QDir(m_dossier.path()).removeRecursively();
        QDir().mkpath(m_dossier.path());
    }

    void what_was_read_holds_until_another_pc_changes_it_data()
    {
        QTest::addColumn<Empreinte::Genre>("genre");
        QTest::addColumn<Ailleurs>("ailleurs");
        QTest::addColumn<bool>("tient");
        using G = Empreinte::Genre;
        QTest::addRow("bytes, untouched") << G::Octets << Ailleurs::Rien << true;
        // The same bytes saved again undo nothing.
        QTest::addRow("bytes, saved again alike") << G::Octets << Ailleurs::MemesOctets << true;
        QTest::addRow("bytes, one byte changed") << G::Octets << Ailleurs::UnOctetChange << false;
        QTest::addRow("bytes, one byte more") << G::Octets << Ailleurs::UnOctetDePlus << false;
        QTest::addRow("bytes, emptied") << G::Octets << Ailleurs::Vide << false;
        QTest::addRow("bytes, deleted") << G::Octets << Ailleurs::Supprime << false;
        QTest::addRow("no file, still none") << G::Absente << Ailleurs::Rien << true;
        QTest::addRow("no file, created") << G::Absente << Ailleurs::Cree << false;
        QTest::addRow("no file, created empty") << G::Absente << Ailleurs::Vide << false;
        QTest::addRow("state, untouched") << G::Etat << Ailleurs::Rien << true;
        // A large file is known by its size and last change: a save of the same size is a
        // new file all the same.
        QTest::addRow("state, saved again alike") << G::Etat << Ailleurs::MemesOctets << false;
        QTest::addRow("state, one byte changed") << G::Etat << Ailleurs::UnOctetChange << false;
        QTest::addRow("state, deleted") << G::Etat << Ailleurs::Supprime << false;
    }
    void what_was_read_holds_until_another_pc_changes_it()
    {
        QFETCH(Empreinte::Genre, genre);
        QFETCH(Ailleurs, ailleurs);
        QFETCH(bool, tient);
        const QString f = d(u"GROUPE02.PAR"_s);
        const QByteArray avant = "CM1\r\n-\r\n 0 \r\n";
        if (genre != Empreinte::Genre::Absente)
            ecrit(f, avant);
        // Read as a large file would be: its state only.
        const Empreinte lue = genre == Empreinte::Genre::Etat
                                  ? Empreinte::etat(f)
                                  : Empreinte::lue(d(u"groupe02.par"_s));
        QCOMPARE(lue.genre(), genre);
        if (genre == Empreinte::Genre::Octets)
            QCOMPARE(lue.octets(), avant);

        switch (ailleurs) {
        case Ailleurs::Rien: break;
        case Ailleurs::MemesOctets: QCOMPARE(ecrit_octets(f, avant), ErreurFichier::Aucune); break;
        case Ailleurs::UnOctetChange:
            QCOMPARE(ecrit_octets(f, "CM2\r\n-\r\n 0 \r\n"), ErreurFichier::Aucune);
            break;
        case Ailleurs::UnOctetDePlus:
            QCOMPARE(ecrit_octets(f, avant + 'x'), ErreurFichier::Aucune);
            break;
        case Ailleurs::Vide: QCOMPARE(ecrit_octets(f, {}), ErreurFichier::Aucune); break;
        case Ailleurs::Supprime: QVERIFY(QFile::remove(f)); break;
        case Ailleurs::Cree: ecrit(f, "CE1\r\n-\r\n 0 \r\n"); break;
        }
        // Looked up without regard to case, as every name of the family is.
        QCOMPARE(lue.tient(d(u"Groupe02.Par"_s)), tient);
    }

    void a_file_too_large_to_keep_is_known_by_its_state()
    {
        const QString f = d(u"EXO_0102.DAT"_s);
        ecrit(f, QByteArray(100, 'x'));
        const Empreinte lue = Empreinte::lue(f, 99);
        QCOMPARE(lue.genre(), Empreinte::Genre::Etat);
        QCOMPARE(lue.taille(), qint64(100));
        QVERIFY(lue.tient(f));
        QCOMPARE(Empreinte::lue(f, 100).genre(), Empreinte::Genre::Octets);
        QVERIFY(Empreinte::lue(d(u"ABSENT.DAT"_s)).absente());
    }

    void reading_lines_keeps_what_was_read()
    {
        const QString f = d(u"EXO_02.LST"_s);
        ecrit(f, "10\r\nune ligne\r\n");
        Empreinte lue;
        const Lecture l = lit_lignes_suivies(f, lue);
        QVERIFY(l.ok());
        QCOMPARE(l.lignes, QStringList({u"10"_s, u"une ligne"_s}));
        QCOMPARE(lue.octets(), QByteArray("10\r\nune ligne\r\n"));

        const Lecture absente = lit_lignes_suivies(d(u"EXO_03.LST"_s), lue);
        QCOMPARE(absente.erreur, ErreurFichier::Absent);
        QVERIFY(lue.absente());
        ecrit(f, QByteArray(200'001, '\n'));
        QCOMPARE(lit_lignes_suivies(f, lue).erreur, ErreurFichier::TropGrand);
    }

    void a_rewrite_over_another_pcs_save_writes_nothing()
    {
        const QString f = d(u"EXO_02.LST"_s);
        ecrit(f, "11\r\n");
        Empreinte lue = Empreinte::lue(f);
        ecrit(f, "01\r\nANIMAUX\r\n"); // another PC saved the class's choice meanwhile
        QCOMPARE(remplace_si_inchange(f, lue, "10\r\n"), ErreurFichier::Modifie);
        QCOMPARE(lit(f), QByteArray("01\r\nANIMAUX\r\n"));
        QVERIFY(!QFile::exists(chemin_verrou(f))); // the lock was given back

        // Read again, the write goes through, and the next one needs no new read.
        lue = Empreinte::lue(f);
        QCOMPARE(remplace_si_inchange(f, lue, "10\r\n"), ErreurFichier::Aucune);
        QCOMPARE(lit(f), QByteArray("10\r\n"));
        QCOMPARE(lue.octets(), QByteArray("10\r\n"));
        QCOMPARE(remplace_lignes_si_inchange(f, lue, {u"00"_s}), ErreurFichier::Aucune);
        QCOMPARE(lit(f), QByteArray("00\r\n"));

        // A file that was not there is never replaced when another PC made one meanwhile.
        const QString neuf = d(u"GROUPE05.DAT"_s);
        Empreinte aucune;
        ecrit(neuf, "venu d'ailleurs");
        QCOMPARE(remplace_si_inchange(neuf, aucune, QByteArray(792, ' ')), ErreurFichier::Modifie);
        QCOMPARE(lit(neuf), QByteArray("venu d'ailleurs"));

        // Another PC writing the file: nothing is checked or written until it is done.
        const VerrouFichier autre(f);
        QCOMPARE(remplace_si_inchange(f, lue, "11\r\n"), ErreurFichier::Occupe);
        QCOMPARE(lit(f), QByteArray("00\r\n"));
    }

    void a_record_is_written_only_over_what_was_read()
    {
        const QString f = d(u"GROUPE00.DAT"_s);
        ecrit(f, QByteArray(792, ' '));
        const QByteArray libre(18, ' ');
        const QByteArray sarah = QByteArray("Sarah").leftJustified(18, ' ');
        const QByteArray emma = QByteArray("Emma").leftJustified(18, ' ');
        // Both screens read cell 3 empty; the other PC names Sarah there first.
        QCOMPARE(ecrit_fiche_si_inchangee(f, 3 * 18, libre, sarah, 792, ' '),
                 ErreurFichier::Aucune);
        QCOMPARE(ecrit_fiche_si_inchangee(f, 3 * 18, libre, emma, 792, ' '),
                 ErreurFichier::Modifie);
        QCOMPARE(lit(f).mid(3 * 18, 18), sarah);
        // Other cells changed elsewhere do not stand in the way.
        QCOMPARE(ecrit_fiche_si_inchangee(f, 4 * 18, libre, emma, 792, ' '), ErreurFichier::Aucune);
        QCOMPARE(lit(f), QByteArray(3 * 18, ' ') + sarah + emma + QByteArray(39 * 18, ' '));

        // A roster cut short reads its missing records as free, and is filled up first.
        ecrit(f, QByteArray(20, ' '));
        QCOMPARE(ecrit_fiche_si_inchangee(f, 10 * 18, libre, emma, 792, ' '),
                 ErreurFichier::Aucune);
        QCOMPARE(lit(f), QByteArray(180, ' ') + emma + QByteArray(33 * 18, ' '));
        QCOMPARE(ecrit_fiche_si_inchangee(d(u"GROUPE09.DAT"_s), 0, libre, emma, 792, ' '),
                 ErreurFichier::Absent);
    }

    void deleting_checks_what_was_read_too()
    {
        const QString f = d(u"ANIMAUX.VEK"_s);
        ecrit(f, "Les animaux\r\n");
        const Empreinte lue = Empreinte::etat(f);
        QCOMPARE(supprime_si_inchange(f, lue), ErreurFichier::Aucune);
        QVERIFY(!QFile::exists(f));
        // Gone already: what was asked for is done.
        QCOMPARE(supprime_si_inchange(f, lue), ErreurFichier::Aucune);

        ecrit(f, "Les animaux\r\n");
        const Empreinte avant = Empreinte::etat(f);
        QCOMPARE(ecrit_octets(f, "Les animaux de la ferme\r\n"), ErreurFichier::Aucune);
        QCOMPARE(supprime_si_inchange(f, avant), ErreurFichier::Modifie);
        QCOMPARE(lit(f), QByteArray("Les animaux de la ferme\r\n"));
    }

    void files_saved_together_are_both_saved_or_neither_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<ErreurFichier>("erreur");
        QTest::addColumn<bool>("defait");
        QTest::addRow("second changed elsewhere") << u"modifie"_s << ErreurFichier::Modifie << true;
        QTest::addRow("second read-only") << u"protege"_s << ErreurFichier::LectureSeule << true;
        QTest::addRow("second held by another PC") << u"occupe"_s << ErreurFichier::Occupe << true;
        // Refused only by the write itself, once the first file is written: it gets back
        // its bytes, or goes again when it was not there.
        QTest::addRow("second fails while written")
            << u"echec"_s << ErreurFichier::Ecriture << true;
        QTest::addRow("first new, second fails") << u"neuf"_s << ErreurFichier::Ecriture << true;
        // Known by its state only, the first cannot be put back: the caller is told.
        QTest::addRow("first cannot be put back") << u"etat"_s << ErreurFichier::Ecriture << false;
    }
    void files_saved_together_are_both_saved_or_neither()
    {
        QFETCH(QString, cas);
        QFETCH(ErreurFichier, erreur);
        QFETCH(bool, defait);
        const QString a = d(u"GROUPE02.PAR"_s);
        const QString b = d(u"EXO_02.LST"_s);
        const QByteArray avant_a = "CM1\r\n-\r\n 0 \r\n";
        const QByteArray avant_b = "11\r\n";
        if (cas != u"neuf"_s)
            ecrit(a, avant_a);
        ecrit(b, avant_b);
        Empreinte lue_a = cas == u"etat"_s ? Empreinte::etat(a) : Empreinte::lue(a);
        Empreinte lue_b = Empreinte::lue(b);
        std::unique_ptr<VerrouFichier> autre;
        if (cas == u"modifie"_s) {
            ecrit(b, "01\r\n");
        } else if (cas == u"protege"_s) {
            QFile::setPermissions(b, QFile::ReadOwner);
        } else if (cas == u"occupe"_s) {
            autre = std::make_unique<VerrouFichier>(b);
        } else {
            // A folder in the list's place: every check passes, the replacement fails.
            QVERIFY(QFile::remove(b));
            QVERIFY(QDir().mkdir(b));
            lue_b = Empreinte::lue(b);
        }
        const Empreinte garde_a = lue_a;
        const Empreinte garde_b = lue_b;

        const Ensemble r = remplace_ensemble(
            {{a, &lue_a, "CM2\r\n5ZSf\r\n 0 \r\n"}, {b, &lue_b, "10\r\nANIMAUX\r\n"}});
        QCOMPARE(r.erreur, erreur);
        QCOMPARE(r.fichier, qsizetype(1));
        QCOMPARE(r.defait, defait);
        if (defait) {
            QVERIFY(r.restes.isEmpty());
            if (cas == u"neuf"_s)
                QVERIFY(!QFile::exists(a));
            else
                QCOMPARE(lit(a), avant_a);
        } else {
            QCOMPARE(r.restes, QStringList{a});
            QCOMPARE(lit(a), QByteArray("CM2\r\n5ZSf\r\n 0 \r\n"));
        }
        if (cas == u"modifie"_s)
            QCOMPARE(lit(b), QByteArray("01\r\n"));
        else if (cas == u"protege"_s || cas == u"occupe"_s)
            QCOMPARE(lit(b), avant_b);
        // Nothing saved: what was read still stands for the next try.
        QCOMPARE(lue_a, garde_a);
        QCOMPARE(lue_b, garde_b);
        QFile::setPermissions(b, QFile::ReadOwner | QFile::WriteOwner);
    }

    void files_saved_together_keep_what_they_wrote()
    {
        const QString a = d(u"GROUPE02.PAR"_s);
        const QString b = d(u"EXO_02.LST"_s);
        Empreinte lue_a; // neither file is there yet
        Empreinte lue_b;
        QCOMPARE(
            remplace_ensemble({{a, &lue_a, "CM2\r\n-\r\n 0 \r\n"}, {b, &lue_b, "10\r\n"}}).erreur,
            ErreurFichier::Aucune);
        QCOMPARE(lit(a), QByteArray("CM2\r\n-\r\n 0 \r\n"));
        QCOMPARE(lit(b), QByteArray("10\r\n"));
        // A second save from the same screen goes through without a new read.
        QCOMPARE(
            remplace_ensemble({{a, &lue_a, "CM1\r\n-\r\n 0 \r\n"}, {b, &lue_b, "00\r\n"}}).erreur,
            ErreurFichier::Aucune);
        QCOMPARE(lit(b), QByteArray("00\r\n"));
        QVERIFY(
            QDir(m_dossier.path()).entryList({u"*.lck"_s}, QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestEmpreinte)
#include "tst_empreinte.moc"
