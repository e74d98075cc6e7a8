/*
 * Runs the tests of concurrent use of one shared folder, where each classroom PC is a separate
 * aide_partage process started through lance and recorded in m_postes. init empties every folder
 * before each test, a test then launches the helpers, and attend_tous (or tue_au_hasard for a
 * killed one) must come before the files are read, so that no helper is still writing. Each test
 * reads the files back through the first folder and counts the lines that were lost, torn, doubled
 * or glued. With VEK_PARTAGE naming two mounts, neighbouring PCs reach the same file by different
 * paths.
 */
#include "exercise/ligne_bilan.h"
#include "foundation/cp1252.h"
#include "foundation/fichiers.h"
#include "foundation/temporaires.h"
#include "results/journal.h"
#include "signin/classes.h"
#include "support/octets.h"

#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <sys/statvfs.h>

using namespace Qt::StringLiterals;
using namespace vek;
using test::ecrit;
using test::lit;

namespace {

// As the helper writes them: "<marque> <id> <k>" in the title.
QString ligne(const QString& marque, const QString& id, int k)
{
    // Must match the helper's ligne exactly, because the tests look lines up by equality; any
    // change on one side alone makes every line count as lost.
    return ligne_bilan(u"09-03-25"_s, marque + u' ' + id + u' ' + QString::number(k),
                       {12, k % 13, 0, 1, k});
}

// The folders the PCs see: by default one local folder; VEK_PARTAGE="a:b" gives two mounts
// of one shared folder, and the PCs alternate between them.
QStringList dossiers_partages(const QString& local)
{
    // When VEK_PARTAGE is unset or empty, only the local temporary folder is used; otherwise every
    // ':'-separated part is one folder.
    const QString env = qEnvironmentVariable("VEK_PARTAGE");
    return env.isEmpty() ? QStringList{local} : env.split(u':');
}

int nombre()
{
    // An unset, zero, negative or unparsable value falls back to 200 lines per PC.
    const int n = qEnvironmentVariableIntValue("VEK_PARTAGE_N");
    return n > 0 ? n : 200;
}

} // namespace

// Many PCs on one folder: nothing lost, nothing torn, nothing glued, nothing half-written.
class TestPartage final : public QObject {
    Q_OBJECT
    QTemporaryDir m_local;
    // Set once in initTestCase and never changed, so vu_par maps a given PC to the same folder in
    // every test.
    QStringList m_dossiers;
    // Owns every helper still tracked; attend_tous empties it, tue_au_hasard drops the killed one,
    // and tests that wait on their helpers themselves clear it.
    std::vector<std::unique_ptr<QProcess>> m_postes;

    // The same file as seen from PC number poste.
    QString vu_par(int poste, const QString& nom) const
    {
        // PCs take the folders in turn: with two mounts, PCs 0, 2 and 4 use the first and PCs 1, 3
        // and 5 the second; with one folder, every PC uses it.
        return m_dossiers[poste % m_dossiers.size()] + u'/' + nom;
    }

    QProcess* lance(const QStringList& arguments)
    {
        auto p = std::make_unique<QProcess>();
        // Only stderr is forwarded; stdout stays readable, which the nomme tests need for the
        // helper's "lu" line.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(VEK_AIDE_PARTAGE), arguments);
        // A helper that cannot start aborts the whole run instead of failing a single check.
        if (!p->waitForStarted())
            qFatal("the helper does not start");
        m_postes.push_back(std::move(p));
        return m_postes.back().get();
    }

    void attend_tous()
    {
        for (const auto& p : m_postes) {
            // Each helper gets up to 300 s, and it must then have exited normally with code 0; the
            // helper returns 1 after an error that 50 retries did not clear, and 2 on a usage
            // error.
            if (p->state() != QProcess::NotRunning)
                QVERIFY2(p->waitForFinished(300'000), "a PC never finished");
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        m_postes.clear();
    }

    // Kills the process with SIGKILL after a random moment of its work.
    void tue_au_hasard(QProcess* p, int min_ms, int max_ms)
    {
        // bounded(max_ms - min_ms) gives 0 to max_ms - min_ms - 1, so with 30 and 120 the wait is
        // 30 to 119 ms; max_ms must be greater than min_ms.
        QTest::qWait(min_ms + QRandomGenerator::global()->bounded(max_ms - min_ms));
        p->kill();
        p->waitForFinished();
        // Removed so that attend_tous does not then demand a normal exit from a process that was
        // killed.
        std::erase_if(m_postes, [p](const auto& poste) { return poste.get() == p; });
    }

    // Every results line must be one that a PC wrote, whole; the count of each is returned.
    static QHash<QString, int> lignes_du_fichier(const QByteArray& octets, int* dechirees)
    {
        QHash<QString, int> vues;
        *dechirees = 0;
        for (const QString& l : decoupe_lignes(octets)) {
            // A whole results line is 80 characters ending in '|'; anything else counts as torn,
            // though it is still tallied below.
            if (l.size() != 80 || !l.endsWith(u'|'))
                ++*dechirees;
            // Counting each distinct line lets callers tell lost lines (count 0) from doubled ones
            // (count above 1).
            ++vues[l];
        }
        return vues;
    }

private slots:
    void initTestCase() { m_dossiers = dossiers_partages(m_local.path()); }
    void init()
    {
        // Hidden files are removed too, so leftovers from an earlier test's kills cannot pass for
        // this test's leftovers; subfolders other than copies are not removed.
        for (const QString& d : m_dossiers)
            for (const QString& nom : QDir(d).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(d + u'/' + nom);
        QDir(m_dossiers[0] + u"/copies"_s).removeRecursively();
    }

    void appends_and_erases_at_once_lose_and_tear_nothing()
    {
        const int n = nombre();
        const QString nom = u"EXO_0102.DAT"_s;
        // The lines that the results screens will erase are there first.
        QStringList marquees;
        // Four erasers each have n lines marked "E <id> <k>" to remove, written before any helper
        // starts so that none of them can be missing.
        for (int e = 0; e < 4; ++e)
            for (int k = 0; k < n; ++k)
                marquees.append(ligne(u"E"_s, QString::number(e), k));
        QCOMPARE(ecrit_lignes(vu_par(0, nom), marquees), ErreurFichier::Aucune);

        for (int i = 0; i < 8; ++i) {
            // Even and odd i share an id: i = 4 and i = 5 give id "2", one appending "A 2 k" and
            // one erasing "E 2 k", in different folders when there are two mounts.
            const QString id = QString::number(i / 2);
            if (i % 2 == 0)
                lance({u"ajoute"_s, vu_par(i, nom), vu_par(i, u"BILAN.RTF"_s), id,
                       QString::number(n)});
            else
                lance({u"efface"_s, vu_par(i, nom), id, QString::number(n)});
        }
        attend_tous();

        int dechirees = 0;
        const QHash<QString, int> vues = lignes_du_fichier(lit(vu_par(0, nom)), &dechirees);
        int perdues = 0;
        int doubles = 0;
        for (int a = 0; a < 4; ++a)
            for (int k = 0; k < n; ++k) {
                // Looks up each expected appended line: a count of 0 is a lost line, and a count
                // above 1 is a line written twice.
                const int c = vues.value(ligne(u"A"_s, QString::number(a), k));
                perdues += c == 0;
                doubles += c > 1;
            }
        int restees = 0;
        for (const QString& l : marquees)
            restees += vues.value(l);
        qInfo("%d lines appended and %d erased over %lld folder(s): %d lost, %d torn, %d twice, "
              "%d not erased",
              4 * n, 4 * n, qsizetype(m_dossiers.size()), perdues, dechirees, doubles, restees);
        QCOMPARE(perdues, 0);
        QCOMPARE(dechirees, 0);
        QCOMPARE(doubles, 0);
        QCOMPARE(restees, 0);
        // Exactly 4n distinct lines means no erased, torn or foreign line is left as an extra key.
        QCOMPARE(vues.size(), 4 * n);

        // The log: one prologue, every entry once and whole.
        const QByteArray journal = lit(vu_par(0, u"BILAN.RTF"_s));
        QVERIFY(journal.startsWith(prologue_rtf().toLatin1() + "\r\n"));
        QCOMPARE(journal.count("{\\rtf1"), 1);
        const QList<QByteArrayView> lignes = decoupe_octets(journal);
        // One prologue line plus four lines per log entry, for four appenders of n entries each:
        // with n = 200 this is 1 + 3200 = 3201 lines.
        QCOMPARE(lignes.size(), 1 + 4 * 4 * n);
        for (qsizetype i = 1; i < lignes.size(); i += 4) {
            QVERIFY(lignes[i].startsWith("\\viewkind4"));
            QVERIFY(lignes[i + 3].endsWith("\\par"));
        }
    }

    void printing_and_deleting_the_log_loses_no_entry()
    {
        const int n = nombre();
        const QString copies = m_dossiers[0] + u"/copies"_s;
        QVERIFY(QDir().mkpath(copies));
        // Seven appenders with ids 0 to 6 race one printer, which makes n/4 copy-then-delete
        // passes, each 5 ms apart.
        for (int i = 0; i < 7; ++i)
            lance({u"ajoute"_s, vu_par(i, u"EXO_0102.DAT"_s), vu_par(i, u"BILAN.RTF"_s),
                   QString::number(i), QString::number(n)});
        lance({u"imprime"_s, vu_par(7, u"BILAN.RTF"_s), copies, QString::number(n / 4)});
        attend_tous();

        // Every entry is in one copy or still in the log, once; each copy is whole.
        QHash<QByteArray, int> entrees;
        QStringList documents;
        for (const QString& c : QDir(copies).entryList(QDir::Files))
            documents.append(copies + u'/' + c);
        // The log left after the last print is searched with the copies, since entries written
        // after that print stay in it.
        documents.append(vu_par(0, u"BILAN.RTF"_s));
        int imprimes = 0;
        for (const QString& d : documents) {
            QByteArray octets = lit(d);
            // Empty documents are skipped and contribute no entries.
            if (octets.isEmpty())
                continue;
            const bool copie = !d.endsWith(u"BILAN.RTF"_s);
            if (copie) {
                ++imprimes;
                // A copy carries a closing "}\r\n" after the log's bytes; once it is chopped, the
                // copy is checked like the log itself.
                QVERIFY(octets.endsWith("}\r\n"));
                octets.chop(3);
            }
            QVERIFY(octets.startsWith("{\\rtf1"));
            QCOMPARE(octets.count("{\\rtf1"), 1);
            for (QByteArrayView l : decoupe_octets(octets))
                if (l.startsWith("A "))
                    ++entrees[l.toByteArray()];
        }
        int perdues = 0;
        int doubles = 0;
        for (int i = 0; i < 7; ++i)
            for (int k = 0; k < n; ++k) {
                const QByteArray attendue =
                    (cp1252::encode(ligne(u"A"_s, QString::number(i), k).mid(9)).value() + "\\par");
                const int c = entrees.value(attendue);
                perdues += c == 0;
                doubles += c > 1;
            }
        qInfo("%d entries, %d printed copies: %d lost, %d twice", 7 * n, imprimes, perdues,
              doubles);
        QCOMPARE(perdues, 0);
        QCOMPARE(doubles, 0);
    }

    void many_pcs_creating_the_log_at_once_write_one_prologue()
    {
        for (int tour = 0; tour < 5; ++tour) {
            // A single removal is enough, because every mount shows the same folder.
            QFile::remove(vu_par(0, u"BILAN.RTF"_s));
            for (int i = 0; i < 8; ++i)
                lance({u"ajoute"_s, vu_par(i, u"EXO_0102.DAT"_s), vu_par(i, u"BILAN.RTF"_s),
                       QString::number(i), u"1"_s});
            attend_tous();
            const QByteArray journal = lit(vu_par(0, u"BILAN.RTF"_s));
            // Eight PCs each finding no log must still produce one prologue and all eight entries,
            // in each of the five rounds.
            QCOMPARE(journal.count("{\\rtf1"), 1);
            QVERIFY(journal.startsWith("{\\rtf1"));
            QCOMPARE(journal.count("\\viewkind4"), 8);
        }
    }

    // A share that fills up: a share may report a failed write only when the file is closed.
    // Every append said done is in the file, whole; every other one is refused, and leaves
    // nothing behind; a rewrite that does not fit leaves the old file.
    void a_full_share_keeps_every_append_it_reports()
    {
        const QString plein = qEnvironmentVariable("VEK_PARTAGE_PLEIN");
        // Needs a small file system mounted under the share; without one, the test is skipped
        // rather than filling a real disk.
        if (plein.isEmpty())
            QSKIP("no small file system in the share (partage_sshfs.sh makes one as root)");
        const QString dossier = vu_par(0, plein);
        for (const QString& nom : QDir(dossier).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(dossier + u'/' + nom));
        const QString nom = plein + u"/EXO_0102.DAT"_s;
        QCOMPARE(ecrit_lignes(vu_par(0, nom), {ligne(u"V1"_s, u"x"_s, 0)}), ErreurFichier::Aucune);
        // Room is left for some 200 lines only.
        struct statvfs fs {};
        QCOMPARE(::statvfs(QFile::encodeName(dossier).constData(), &fs), 0);
        // Free bytes for an unprivileged writer are f_bavail blocks of f_frsize bytes.
        const qint64 libre = qint64(fs.f_bavail) * qint64(fs.f_frsize);
        // Between 32 KiB and 1 MiB, so the filler below is positive and not too large to write.
        QVERIFY2(libre > 32 * 1024 && libre < 1024 * 1024, qPrintable(QString::number(libre)));
        // Leaves 16 KiB of room: at 82 bytes per line with CRLF, that is about 199 lines, so some
        // of the 400 appends must be refused.
        ecrit(vu_par(1, plein + u"/remplissage"_s), QByteArray(libre - 16 * 1024, 'r'));

        QStringList faites;
        int refusees = 0;
        for (int k = 0; k < 400; ++k) {
            const QString l = ligne(u"A"_s, u"plein"_s, k);
            const ErreurFichier e = ajoute_lignes(vu_par(k, nom), {l});
            // A full share may refuse an append only with Ecriture; any other error fails the
            // test.
            QVERIFY2(e == ErreurFichier::Aucune || e == ErreurFichier::Ecriture,
                     qPrintable(QString::number(int(e))));
            if (e == ErreurFichier::Aucune)
                faites.append(l);
            else
                ++refusees;
        }
        const QStringList lignes = decoupe_lignes(lit_octets(vu_par(0, nom)).value());
        qInfo("a share filling up: %lld appends done, %d refused, %lld lines in the file",
              faites.size(), refusees, lignes.size() - 1);
        QVERIFY(refusees > 0);
        // Drops the initial V1 line, then requires exactly the appends reported done, in order, so
        // a refused append left no partial line.
        QCOMPARE(lignes.mid(1), faites);

        // A rewrite larger than the room left is refused, and the file stays as it was.
        const QByteArray avant = lit_octets(vu_par(0, nom)).value();
        QStringList grand;
        for (int k = 0; k < 400; ++k)
            grand.append(ligne(u"V2"_s, u"y"_s, k));
        // 400 lines of about 82 bytes each are twice the 16 KiB left, so the rewrite must be
        // refused.
        QCOMPARE(ecrit_lignes(vu_par(1, nom), grand), ErreurFichier::Ecriture);
        QCOMPARE(lit_octets(vu_par(0, nom)).value(), avant);
        // No temporary is left beside the file after the refused rewrite; entryList sorts by name.
        QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"EXO_0102.DAT"_s, u"remplissage"_s}));
        for (const QString& n : QDir(dossier).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(dossier + u'/' + n);
    }

    void a_kill_during_a_rewrite_leaves_the_old_or_the_new_file_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addRow("results erase") << u"lignes"_s;
        QTest::addRow("roster record") << u"fiche"_s;
        QTest::addRow("print copy") << u"copie"_s;
    }
    void a_kill_during_a_rewrite_leaves_the_old_or_the_new_file()
    {
        QFETCH(QString, mode);
        const QString f = vu_par(0, mode == u"fiche"_s ? u"GROUPE00.DAT"_s : u"EXO_0102.DAT"_s);
        QList<QByteArray> permis;
        if (mode == u"fiche"_s) {
            // The roster starts blank; the permitted results are record 7 (bytes 126 to 143)
            // holding either of the two 18-byte records the helper alternates, or still blank.
            ecrit(f, QByteArray(taille_liste_eleves, ' '));
            const QByteArray vide(taille_liste_eleves, ' ');
            for (const QByteArray& fiche :
                 {QByteArray("ANCIEN NOM     123"), QByteArray("Zo\xe9 Nouveau    abc")})
                permis.append(vide.left(7 * 18) + fiche + vide.mid(8 * 18));
            permis.append(vide);
        } else {
            QStringList a, b;
            for (int k = 0; k < 2000; ++k)
                a.append(ligne(u"V1"_s, u"x"_s, k));
            for (int k = 0; k < 700; ++k)
                b.append(ligne(u"V2"_s, u"y"_s, k));
            // The same 2000 and 700 lines the helper's reecrit builds, so a half-written file
            // cannot match either version.
            const QByteArray octets_a = encode_lignes(a).value();
            const QByteArray octets_b = encode_lignes(b).value();
            if (mode == u"copie"_s) {
                ecrit(f + u".a"_s, octets_a);
                ecrit(f + u".b"_s, octets_b);
                // In copie mode the helper copies f.a or f.b onto f, and the copy ends with
                // "}\r\n".
                permis = {octets_a + "}\r\n", octets_b + "}\r\n"};
            } else {
                permis = {octets_a, octets_b};
            }
            ecrit(f, permis[0]);
        }
        int mauvais = 0;
        for (int i = 0; i < 12; ++i) {
            tue_au_hasard(lance({u"reecrit"_s, mode, f}), 30, 120);
            // After each kill, 30 to 119 ms into the helper's loop, the file must equal one
            // permitted version byte for byte.
            mauvais += !permis.contains(lit(f));
        }
        m_postes.clear();
        QCOMPARE(mauvais, 0);
        // What the kills left beside the file is what start-up removes, and only that.
        const QString dossier = dossier_parent(f);
        const QStringList motifs = {u"GROUPE*.DAT"_s, u"EXO_*.DAT"_s};
        const auto temporaires = [&] {
            QStringList t;
            for (const QString& nom : QDir(dossier).entryList(QDir::Files | QDir::Hidden))
                if (est_temporaire(nom, motifs))
                    t.append(nom);
            return t;
        };
        const qsizetype laisses = temporaires().size();
        // An age of zero makes start-up cleanup remove every temporary matching the patterns at
        // once; it must remove exactly those counted just before, and keep f itself.
        const int retires = retire_temporaires(dossier, motifs, std::chrono::seconds(0));
        qInfo("12 kills during rewrites: %lld temporaries left, %d removed as at start-up", laisses,
              retires);
        QCOMPARE(retires, laisses);
        QVERIFY(temporaires().isEmpty());
        QVERIFY(QFileInfo::exists(f));
        // A lock left by a killed writer does not stop the next one (on the other PC) for
        // long: at once when the writer is known dead, after the stale time when it died
        // before it could even write its name into the lock.
        const QString ailleurs = vu_par(1, nom_fichier(f));
        const auto ecrit_apres = [&] {
            return mode == u"fiche"_s
                       ? ecrit_eleve(ailleurs, 7,
                                     fiche_de(lit_fiches(ailleurs).value_or(QByteArray()), 7),
                                     u"APRES"_s, QString())
                       : ajoute_lignes(ailleurs, {u"apres"_s});
        };
        // QTRY retries the write from the other mount for up to 30 s, until the lock left by the
        // killed writer no longer blocks it.
        QTRY_COMPARE_WITH_TIMEOUT(ecrit_apres(), ErreurFichier::Aucune, 30'000);
    }

    void a_name_typed_here_never_replaces_one_typed_on_another_pc()
    {
        // Both PCs show cell 3 empty; the other one names Sarah there first.
        const QString f = vu_par(0, u"GROUPE00.DAT"_s);
        ecrit(f, QByteArray(taille_liste_eleves, ' '));
        // This PC's view of cell 3, taken while the cell is still empty.
        const QByteArray lue = fiche_de(*lit_fiches(f), 3);
        const QString depart = m_local.filePath(u"depart"_s);
        // The go file exists before the helper starts, so it names Sarah without waiting.
        ecrit(depart, {});
        QProcess* autre =
            lance({u"nomme"_s, vu_par(1, u"GROUPE00.DAT"_s), u"3"_s, u"Sarah"_s, depart});
        QVERIFY(autre->waitForFinished(30'000));
        QCOMPARE(autre->exitCode(), 0);
        m_postes.clear();
        QFile::remove(depart);
        // Typed here, Emma would take Sarah's cell and see her results: refused.
        QCOMPARE(ecrit_eleve(f, 3, lue, u"Emma"_s, QString()), ErreurFichier::Modifie);
        QCOMPARE(lit(f).mid(3 * taille_fiche, taille_fiche),
                 QByteArray("Sarah").leftJustified(taille_fiche, ' '));
    }

    void pcs_naming_one_empty_cell_at_once_keep_one_pupil()
    {
        const QString f = vu_par(0, u"GROUPE00.DAT"_s);
        ecrit(f, QByteArray(taille_liste_eleves, ' '));
        const QString depart = m_local.filePath(u"depart"_s);
        // Removed first, so that every helper stops after reading and waits for the go file.
        QFile::remove(depart);
        const int n = 8;
        std::vector<QProcess*> postes;
        for (int i = 0; i < n; ++i)
            postes.push_back(lance({u"nomme"_s, vu_par(i, u"GROUPE00.DAT"_s), u"3"_s,
                                    u"Eleve "_s + QString::number(i), depart}));
        // Every PC has read the empty cell before any of them writes.
        for (QProcess* p : postes)
            QVERIFY2(p->canReadLine() || p->waitForReadyRead(30'000), "a PC never read");
        ecrit(depart, {});
        QStringList gagnants;
        for (int i = 0; i < n; ++i) {
            QVERIFY(postes[std::size_t(i)]->waitForFinished(60'000));
            const int code = postes[std::size_t(i)]->exitCode();
            // 0 means this PC named the cell; 3 means it found the cell changed since its read.
            QVERIFY2(code == 0 || code == 3, qPrintable(QString::number(code)));
            if (code == 0)
                gagnants.append(u"Eleve "_s + QString::number(i));
        }
        m_postes.clear();
        QFile::remove(depart);
        // One pupil has the cell; every other PC was told, and wrote nothing.
        QCOMPARE(gagnants.size(), 1);
        QByteArray attendu(taille_liste_eleves, ' ');
        // The whole file must be blank apart from the winner's record in cell 3, so no losing PC
        // wrote anything.
        attendu.replace(3 * taille_fiche, taille_fiche, *fiche_eleve(gagnants[0], QString()));
        QCOMPARE(lit(f), attendu);
    }

    void a_kill_during_appends_glues_no_line()
    {
        const QString f = vu_par(0, u"EXO_0102.DAT"_s);
        for (int i = 0; i < 12; ++i) {
            // The next line comes from the other mount, one "A suivant 0" line per round, with no
            // log.
            tue_au_hasard(lance({u"ajoute_sans_fin"_s, f}), 30, 120);
            // The next pupil's line comes from another PC.
            lance({u"ajoute"_s, vu_par(1, u"EXO_0102.DAT"_s), u"-"_s, u"suivant"_s,
                   QString::number(1)});
            attend_tous();
        }
        // Lines cut by a kill may stay short, but no line runs into the next.
        int dechirees = 0;
        int collees = 0;
        int suivants = 0;
        for (const QString& l : decoupe_lignes(lit(f))) {
            // Glued means longer than 80 characters or holding two dates; a line cut short by a
            // kill is allowed to stay short.
            collees += l.size() > 80 || l.count(u"09-03-25"_s) > 1;
            dechirees += l.size() < 80;
            suivants += l == ligne(u"A"_s, u"suivant"_s, 0);
        }
        qInfo("12 kills during appends: %d torn lines kept alone, %d glued", dechirees, collees);
        QCOMPARE(collees, 0);
        // Every one of the 12 next lines must be in the file whole, even though each came right
        // after a kill.
        QCOMPARE(suivants, 12);
    }
};

// Runs the test slots without a GUI application.
QTEST_GUILESS_MAIN(TestPartage)
#include "tst_partage.moc"
