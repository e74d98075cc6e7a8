#include "foundation/fichiers.h"
#include "foundation/verrou_fichier.h"
#include "support/octets.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace vek;

// The lock that many PCs take before they change a shared file.
class TestVerrouFichier final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    QString d(const QString& nom) const { return m_dossier.filePath(nom); }

private slots:
    void lock_files_match_none_of_the_family_patterns_data()
    {
        QTest::addColumn<QString>("nom");
        for (const char* nom : {"GROUPE00.DAT", "GROUPE07.PAR", "EXO_0307.DAT", "EXO_03.LST",
                                "BILAN.RTF", "ANIMAUX.VEK"})
            QTest::addRow("%s", nom) << QString::fromLatin1(nom);
    }
    void lock_files_match_none_of_the_family_patterns()
    {
        QFETCH(QString, nom);
        const QString verrou = nom_fichier(chemin_verrou(d(nom)));
        QCOMPARE(verrou, u'~' + nom + u".lck"_s);
        for (const char* motif : {"GROUPE*.DAT", "????0307.DAT", "????nnpp.DAT", "*.LST", "*.VEK",
                                  "*.DAT", "*.PAR", "*.RTF", "BILAN.RTF"})
            QVERIFY2(!correspond(verrou, QString::fromLatin1(motif)), motif);
    }

    void one_lock_whatever_the_case_of_the_name()
    {
        QCOMPARE(chemin_verrou(d(u"bilan.rtf"_s)), chemin_verrou(d(u"BILAN.RTF"_s)));
        // Capitals as the family's programs make them: "ß" stays, it is not "SS".
        QCOMPARE(chemin_verrou(d(u"straße.vek"_s)), chemin_verrou(d(u"STRAßE.VEK"_s)));
        QCOMPARE(nom_fichier(chemin_verrou(d(u"straße.vek"_s))), u"~STRAßE.VEK.lck"_s);
    }

    void a_held_lock_makes_the_next_writer_wait_then_give_up()
    {
        const QString f = d(u"EXO_0102.DAT"_s);
        VerrouFichier premier(f);
        QVERIFY(premier.tenu());
        QVERIFY(QFileInfo::exists(chemin_verrou(f)));
        QElapsedTimer montre;
        montre.start();
        VerrouFichier second(f, 300ms);
        QVERIFY(!second.tenu());
        QCOMPARE(second.erreur(), ErreurFichier::Occupe);
        QVERIFY(montre.elapsed() >= 250);
        // Nothing runs and nothing changes while another writer holds it.
        QCOMPARE(ajoute_lignes(f, {u"x"_s}), ErreurFichier::Occupe);
        QVERIFY(!QFileInfo::exists(f));
    }

    // "Busy" means a lock seen held. A folder that refuses the lock without saying why
    // (as some shares answer in a read-only folder) takes no file: the writer is told so at
    // once, not after the wait, and not that another computer is writing.
    void a_lock_that_cannot_be_made_is_no_busy_file()
    {
        // A name so long that the lock beside it cannot be made; the folder is there.
        const QString f = d(u"EXO_0102"_s + QString(240, u'X') + u".DAT"_s);
        QElapsedTimer montre;
        montre.start();
        VerrouFichier v(f, 2000ms);
        QVERIFY(!v.tenu());
        QCOMPARE(v.erreur(), ErreurFichier::Ecriture);
        QVERIFY(montre.elapsed() < 1000);
        QCOMPARE(ajoute_lignes(f, {u"x"_s}), ErreurFichier::Ecriture);
        QVERIFY(!QFileInfo::exists(f));
    }

    void the_lock_goes_with_its_holder()
    {
        const QString f = d(u"GROUPE00.DAT"_s);
        {
            VerrouFichier v(f);
            QVERIFY(v.tenu());
        }
        QVERIFY(!QFileInfo::exists(chemin_verrou(f)));
        VerrouFichier encore(f, 0ms);
        QVERIFY(encore.tenu());
    }

    void a_lock_left_by_a_crashed_writer_is_taken_over()
    {
        const QString f = d(u"BILAN.RTF"_s);
        const pid_t enfant = fork();
        if (enfant == 0) {
            // Takes the lock and dies without giving it back.
            auto* verrou = new VerrouFichier(f, 0ms);
            _exit(verrou->tenu() ? 0 : 1);
        }
        int etat = 0;
        QCOMPARE(waitpid(enfant, &etat, 0), enfant);
        QCOMPARE(WEXITSTATUS(etat), 0);
        QVERIFY(QFileInfo::exists(chemin_verrou(f)));
        // At once: its process is gone from this computer.
        VerrouFichier repris(f, 0ms);
        QVERIFY(repris.tenu());
    }

    // Locks of another computer (or of another program) go by their age only.
    void a_lock_of_another_pc_is_taken_over_only_when_old_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("age_s");
        QTest::addColumn<bool>("repris");
        const QByteArray autre_pc = "vek\n4242\nSALLE-7/0123abcd/feed\n9f3a\n";
        const QByteArray ancien_format = "4242\nvek\nSALLE-7\n\n\n";
        QTest::newRow("another PC, a moment ago") << autre_pc << 1 << false;
        QTest::newRow("another PC, a minute ago") << autre_pc << 60 << true;
        QTest::newRow("an older lock format, a moment ago") << ancien_format << 1 << false;
        QTest::newRow("an older lock format, a minute ago") << ancien_format << 60 << true;
        QTest::newRow("empty (its writer died creating it), a moment ago")
            << QByteArray() << 1 << false;
        QTest::newRow("empty, a minute ago") << QByteArray() << 60 << true;
        // A PC cloned from this one's disk image: same name and machine identity, another
        // boot, and a process number that is not running here. It goes by its age.
        const QByteArray clone = "vek\n999999999\n" + QSysInfo::machineHostName().toUtf8() + '/' +
                                 QSysInfo::machineUniqueId() + "/autre-demarrage\n51\n";
        QTest::newRow("a cloned PC, a moment ago") << clone << 1 << false;
        QTest::newRow("a cloned PC, a minute ago") << clone << 60 << true;
        // The share's clock is a minute ahead of this PC's: the lock only looks old here.
        QTest::newRow("another PC, dated a minute ahead") << autre_pc << -60 << false;
    }
    void a_lock_of_another_pc_is_taken_over_only_when_old()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, age_s);
        QFETCH(bool, repris);
        const QString f = d(u"EXO_0307.DAT"_s);
        test::ecrit(chemin_verrou(f), contenu);
        QFile verrou(chemin_verrou(f));
        QVERIFY(verrou.open(QIODevice::ReadWrite));
        QVERIFY(verrou.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age_s),
                                   QFileDevice::FileModificationTime));
        verrou.close();
        {
            VerrouFichier v(f, 200ms);
            QCOMPARE(v.tenu(), repris);
            if (!repris)
                QCOMPARE(test::lit(chemin_verrou(f)), contenu); // left as it was
        }
        QFile::remove(chemin_verrou(f));
        QVERIFY(!QFileInfo::exists(chemin_verrou(chemin_verrou(f)))); // no remover's lock left
    }

    // A lock that cannot be read (another account's, a link that leads nowhere) goes by its
    // age like any other, instead of holding the file for good.
    void a_lock_that_cannot_be_read_is_taken_over_when_old()
    {
        const QString f = d(u"EXO_0408.DAT"_s);
        const QByteArray lien = QFile::encodeName(chemin_verrou(f));
        QCOMPARE(::symlink("/nulle/part/verrou", lien.constData()), 0);
        {
            VerrouFichier v(f, 200ms);
            QCOMPARE(v.erreur(), ErreurFichier::Occupe);
        }
        QVERIFY(QFileInfo(chemin_verrou(f)).isSymLink());
        const timespec il_y_a_une_minute{::time(nullptr) - 60, 0};
        const timespec dates[2] = {il_y_a_une_minute, il_y_a_une_minute};
        QCOMPARE(::utimensat(AT_FDCWD, lien.constData(), dates, AT_SYMLINK_NOFOLLOW), 0);
        {
            VerrouFichier v(f, 200ms);
            QVERIFY(v.tenu());
        }
        QVERIFY(!QFileInfo(chemin_verrou(f)).isSymLink());
        QVERIFY(!QFileInfo::exists(chemin_verrou(f)));
        QVERIFY(!QFileInfo::exists(chemin_verrou(chemin_verrou(f))));
    }

    void a_holder_whose_lock_was_taken_over_leaves_the_new_one()
    {
        const QString f = d(u"GROUPE03.DAT"_s);
        const QByteArray autre = "vek\n4242\nSALLE-7/0123abcd/feed\n77\n";
        {
            VerrouFichier lent(f);
            QVERIFY(lent.tenu());
            // This PC stalled for longer than verrou_perime: another took the lock meanwhile.
            QVERIFY(QFile::remove(chemin_verrou(f)));
            test::ecrit(chemin_verrou(f), autre);
        }
        QCOMPARE(test::lit(chemin_verrou(f)), autre);
        QFile::remove(chemin_verrou(f));
    }

    void no_lock_in_a_folder_that_takes_no_file()
    {
        QVERIFY(QDir().mkpath(d(u"lecture"_s)));
        QVERIFY(QFile::setPermissions(d(u"lecture"_s), QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(d(u"lecture"_s)).isWritable())
            QSKIP("this user writes into read-only folders");
        VerrouFichier v(d(u"lecture/EXO_0102.DAT"_s), 100ms);
        QCOMPARE(v.erreur(), ErreurFichier::Ecriture);
    }
};

QTEST_APPLESS_MAIN(TestVerrouFichier)
#include "tst_verrou_fichier.moc"
