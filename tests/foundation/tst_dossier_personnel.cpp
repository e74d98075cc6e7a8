/*
 * Tests dossier_temporaire_personnel, which makes or reuses a per-user folder named by
 * nom_dossier_personnel under TMPDIR. The folder must belong to the effective user with mode 0700,
 * and one of ours left open is narrowed again. A link, a file or another account's folder in its
 * place gives an empty string and changes nothing. init and cleanup give each slot its own TMPDIR.
 */
#include "foundation/dossier_personnel.h"
#include "support/octets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// lstat does not follow links, so this reports the permission bits of the path itself, or -1 when
// the path cannot be examined.
int mode(const QString& chemin)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return -1;
    return int(etat.st_mode & 0777);
}

} // namespace

// The user's own folder in the temporary folder that every account of the machine shares.
class TestDossierPersonnel final : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_tmp;

    QString dossier() const { return m_tmp->path() + u'/' + nom_dossier_personnel(); }

private slots:
    // TMPDIR is unset first, so the new QTemporaryDir is made in the system's temporary folder
    // whatever an earlier slot left set.
    void init()
    {
        qunsetenv("TMPDIR");
        m_tmp = std::make_unique<QTemporaryDir>();
        qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
    }
    void cleanup()
    {
        qunsetenv("TMPDIR");
        m_tmp.reset();
    }

    void the_name_is_safe_in_a_path()
    {
        const QString nom = nom_dossier_personnel();
        QVERIFY(nom.startsWith(u"vek-"_s));
        QVERIFY(nom.size() > 4);
        QVERIFY(!nom.contains(u'/') && nom != u"vek-.."_s);
    }

    void it_is_made_for_the_user_alone()
    {
        QCOMPARE(dossier_temporaire_personnel(), dossier() + u'/');
        QVERIFY(QFileInfo(dossier()).isDir());
        QCOMPARE(QFileInfo(dossier()).ownerId(), geteuid());
        QCOMPARE(mode(dossier()), 0700);
        test::ecrit(dossier() + u"/garde.txt"_s, "x");
        QCOMPARE(dossier_temporaire_personnel(), dossier() + u'/'); // found again, kept
        QCOMPARE(test::lit(dossier() + u"/garde.txt"_s), QByteArray("x"));
    }

    void a_temporary_folder_that_is_gone_gives_none()
    {
        // When TMPDIR names a folder that does not exist, nothing is created and an empty string
        // comes back.
        qputenv("TMPDIR", QFile::encodeName(m_tmp->path() + u"/parti"_s));
        QCOMPARE(dossier_temporaire_personnel(), QString());
    }

    void a_folder_of_ours_left_open_is_closed()
    {
        QVERIFY(QDir().mkdir(dossier()));
        QVERIFY(::chmod(QFile::encodeName(dossier()).constData(), 0777) == 0);
        QCOMPARE(dossier_temporaire_personnel(), dossier() + u'/');
        QCOMPARE(mode(dossier()), 0700);
    }

    void what_is_not_ours_is_not_used_data()
    {
        QTest::addColumn<QString>("piege");
        QTest::addRow("a link to another folder") << u"lien"_s;
        QTest::addRow("a file") << u"fichier"_s;
        QTest::addRow("another account's folder") << u"autre"_s;
    }
    // The outside folder gets mode 0755, so the last two checks can show that neither its contents
    // nor its mode changed through a link. Giving a folder to uid 65534 needs root, so that row is
    // skipped for other users.
    void what_is_not_ours_is_not_used()
    {
        QFETCH(QString, piege);
        QTemporaryDir ailleurs;
        QVERIFY(::chmod(QFile::encodeName(ailleurs.path()).constData(), 0755) == 0);
        if (piege == u"lien"_s) {
            QVERIFY(QFile::link(ailleurs.path(), dossier()));
        } else if (piege == u"fichier"_s) {
            test::ecrit(dossier(), "x");
        } else {
            if (geteuid() != 0)
                QSKIP("only root can give a folder to another account");
            QVERIFY(QDir().mkdir(dossier()));
            QVERIFY(::chown(QFile::encodeName(dossier()).constData(), 65534, 65534) == 0);
        }
        QCOMPARE(dossier_temporaire_personnel(), QString());
        QVERIFY(QDir(ailleurs.path()).isEmpty());
        QCOMPARE(mode(ailleurs.path()), 0755); // nothing changed through the link
    }
};

QTEST_APPLESS_MAIN(TestDossierPersonnel)
#include "tst_dossier_personnel.moc"
