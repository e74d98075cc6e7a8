/*
 * Drives the exercise board (Exercice) through its real widgets with simulated clicks, keys, drags
 * and timer ticks, and checks what it shows, the sounds it plays and what it writes to the results
 * file and print log. Tests build an Ecole, a test deployment with a signed-in pupil and the
 * worked example, queue the random draws the board consumes for each column where order matters,
 * then open the board with ouvre, which slows its one-second timer so that only tic advances the
 * seconds. Helpers in the anonymous namespace find controls by object name, stop the run when one
 * is missing, and turn item texts into rows so tests can name items. Expected result lines come
 * from ligne_attendue, which rebuilds the fixed-width line the board appends.
 */
#include "exercise/aide.h"
#include "exercise/exercice.h"
#include "exercise/point_lien.h"
#include "exercise/support_exo.h"
#include "foundation/demarrage.h"
#include "foundation/verrou_fichier.h"
#include "support/accessibles.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "support/modal.h"
#include "support/octets.h"
#include "ui/titre_ombre.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vek;
using test::lit;

namespace {

// Name given to the board as its results file; resultats is where tests expect it inside the
// deployment, under _bilan.
const QString fichier_resultats = u"EXO_0102.DAT"_s;
const QString resultats = u"_bilan/EXO_0102.DAT"_s;
// One day in milliseconds (86 400 000). It becomes the board's timer interval, so the real timer
// never fires during a test and only tic() adds seconds.
constexpr int sans_fin = 24 * 3600 * 1000;

// Records each message box and what the board showed while it was up.
class DialoguesTemoin final : public Dialogues {
public:
    // Records text, title and icon in step, runs pendant while the box is up so a test can inspect
    // the board behind it, and answers Ok whatever buttons were asked for.
    Reponse message(const QString& texte, const QString& titre, Icone icone, Boutons) override
    {
        textes.append(texte);
        titres.append(titre);
        icones.append(icone);
        if (pendant)
            pendant();
        return Reponse::Ok;
    }
    QString saisie(const QString&, int, bool) override { return {}; }
    int choix(const QString&, const QString&, const QStringList&) override { return -1; }
    QStringList textes;
    QStringList titres;
    QList<Icone> icones;
    // Empty unless a test sets it, in which case message() skips the call.
    std::function<void()> pendant;
};

// A school's disk with the demo, a signed-in pupil and the worked example as exercise.
struct Ecole {
    // The deployment on disk; t holds the context the board is built from (t.ctx) and the fakes
    // tests read back: played sounds, dialog questions and answers, queued draws.
    test::DeploiementTest d{true, true};
    test::ContexteTest t;

    Ecole()
    {
        // Startup must succeed on the fresh deployment; a failure stops the whole run instead of
        // letting every test fail on a half-made disk.
        if (demarre(t.g, t.textes, d.programme()) != EchecDemarrage::Aucun)
            qFatal("the test deployment does not start");
        // Each sound file holds only the four bytes RIFF; tests check the played paths through
        // t.son, not audio.
        for (const char* son : {"juste", "deja", "choix", "faux"})
            d.ecrit(u"ressourc/%1.wav"_s.arg(QLatin1StringView(son)), "RIFF");
        // The worked example is a fixture beside this source file, copied into the deployment's
        // EXO folder, which is where t.g.reponse then points.
        QFile exemple(test::fixture(__FILE__, u"animaux.vek"_s));
        exemple.open(QIODevice::ReadOnly);
        d.ecrit(u"EXO/EXEMPLE.VEK"_s, exemple.readAll());
        t.g.reponse = d.chemin(u"EXO/EXEMPLE.VEK"_s);
        // Pupil, results file name, class and sound option read by the result line and the sound
        // checks; option_son 1 turns sounds on, as sounds_follow_the_class_option shows with 0.
        t.g.nom_eleve = u"Léa"_s;
        t.g.fichier_bilan = fichier_resultats;
        t.g.nom_classe = u"CE1 Les Hiboux"_s;
        t.g.option_son = 1;
    }

    // Path the board is expected to play for the sound named by text numero: the resources folder
    // followed by that text, e.g. son(407) is chemin_ressources + libelle(407).
    QString son(int numero) const { return t.g.chemin_ressources + t.textes.libelle(numero); }

    // The board on screen, its timer slowed so that only the test's ticks count.
    std::unique_ptr<Exercice> ouvre(Contexte& ctx)
    {
        auto w = std::make_unique<Exercice>(ctx);
        auto* chrono = w->findChild<QTimer*>(u"chrono"_s);
        // If the board's timer were not the running one-second timer, slowing it would not leave
        // only the test's ticks, so the run stops here.
        if (chrono->interval() != 1000 || !chrono->isActive())
            qFatal("the board's timer is not a running one-second timer");
        // The timer stays active, which tests check with isActive, but would fire only after a
        // day.
        chrono->setInterval(sans_fin);
        w->show();
        // Waits until the window is really on screen, so clicks, grabs and keyboard focus reach
        // it.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qFatal("the board does not show");
        return w;
    }
    // Uses the Ecole's own context; the overload taking a Contexte lets a test swap in another
    // dialog object or text table.
    std::unique_ptr<Exercice> ouvre() { return ouvre(t.ctx); }
};

// Draws that keep a column in file order.
void ordre_fichier(test::HasardScript& h, int n)
{
    // Queues n identical draws of (n − 0.5)/n, one per item of a column: n = 3 gives three draws
    // of 0.8333…, n = 2 two of 0.75, n = 1 one of 0.5. Tests queue the left column's draws, then
    // the right column's.
    for (int i = 0; i < n; ++i)
        h.tirages.push_back((n - 0.5) / n);
}

// Looks a control up by object name anywhere under w, as type T; a missing one stops the run with
// its name, so no test goes on with a null pointer.
template <typename T = QWidget> T* controle(const QWidget& w, const QString& nom)
{
    auto* c = w.findChild<T*>(nom);
    if (!c)
        qFatal("no control %s", qPrintable(nom));
    return c;
}

// Builds the indexed object names the board uses: nom("pointg", 4) gives "pointg(4)".
QString nom(const QString& racine, int i)
{
    return racine + u'(' + QString::number(i) + u')';
}

// Text of one column of the results strip. Tests read 3 as items, 4 as links found, 5 as help
// views, 6 as wrong links and 7 as seconds, which start at 5, 0, 0, 0, 0 for the worked example.
QString bil(const QWidget& w, int colonne)
{
    return controle<QLabel>(w, nom(u"Etiqu_bil"_s, colonne))->text();
}

// A row's link point, pointg on the left or pointd on the right; rows run 0 to 11.
PointLien* point(const QWidget& w, bool gauche, int rang)
{
    return controle<PointLien>(w, nom(gauche ? u"pointg"_s : u"pointd"_s, rang));
}

// The item text beside the point of the same side and row.
QLabel* texte(const QWidget& w, bool gauche, int rang)
{
    return controle<QLabel>(w, nom(gauche ? u"texte_gauche"_s : u"texte_droit"_s, rang));
}

// The rows shown in a column, as "row:text".
QStringList colonne(const QWidget& w, bool gauche)
{
    QStringList rangs;
    // Twelve rows per side, of which a page shows only some: rows 4 to 6 for three items, 5 to 6
    // for two, 5 for one.
    for (int r = 0; r < 12; ++r) {
        // A point and its text must be shown or hidden together; if not, the run stops rather than
        // reporting a column that makes no sense.
        if (point(w, gauche, r)->isVisible() != texte(w, gauche, r)->isVisible())
            qFatal("a point and its text disagree");
        if (point(w, gauche, r)->isVisible())
            rangs.append(QString::number(r) + u':' + texte(w, gauche, r)->text());
    }
    return rangs;
}

// Only shown rows are searched; an item not on the page stops the run, since qFatal never returns.
int rang(const QWidget& w, bool gauche, const QString& t)
{
    for (int r = 0; r < 12; ++r)
        if (texte(w, gauche, r)->isVisible() && texte(w, gauche, r)->text() == t)
            return r;
    qFatal("no item %s", qPrintable(t));
}

void presse(QWidget* c)
{
    QTest::mouseClick(c, Qt::LeftButton);
}

// Links two items by name the way a pupil does with two clicks: the left point first, then the
// right one.
void lie(const QWidget& w, const QString& g, const QString& d)
{
    presse(point(w, true, rang(w, true, g)));
    presse(point(w, false, rang(w, false, d)));
}

// A key as the system delivers it: to the widget that has the keyboard focus.
void touche(QWidget& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, k, m);
}

QString focus(const QWidget& w)
{
    // Object name of the control holding the keyboard, or an empty string when none does; tests
    // compare names such as texte_gauche(4).
    return w.focusWidget() ? w.focusWidget()->objectName() : QString();
}

// A press on one control, held while the pointer moves to another, released there.
void glisse(QWidget* depuis, QWidget* vers, QPoint ou = {})
{
    // A null point (0, 0) means the target's centre, so an explicit {0, 0} is also taken as the
    // centre.
    if (ou.isNull())
        ou = vers->rect().center();
    // Press on the source, then a move and a release on the target, both at ou, so the board sees
    // where the drag ends.
    QTest::mousePress(depuis, Qt::LeftButton);
    QTest::mouseMove(vers, ou);
    QTest::mouseRelease(vers, Qt::LeftButton, {}, ou);
}

// A double click as the pointer gives it: a click, then the double-click event and its
// release on the widget under the pointer at the second press.
void double_clic(QWidget* premier, QWidget* second = nullptr)
{
    QTest::mouseClick(premier, Qt::LeftButton);
    QTest::mouseDClick(second ? second : premier, Qt::LeftButton);
    QTest::mouseRelease(second ? second : premier, Qt::LeftButton);
}

// A mouse event at a given time, for a click that comes within the double-click interval.
void envoie(QWidget* w, QEvent::Type type, quint64 instant)
{
    // The event lands at the widget's centre in local and global coordinates; a press reports the
    // left button held, a release none.
    const QPointF centre = w->rect().center();
    QMouseEvent e(type, centre, w->mapToGlobal(centre), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    // The explicit time lets a test place a press just inside or just outside the double-click
    // interval of an earlier one.
    e.setTimestamp(instant);
    QApplication::sendEvent(w, &e);
}

void tic(const QWidget& w, int fois = 1)
{
    // Emits the timer's timeout directly, fois times, whether the timer is active or not: each
    // emission is one second for the board, and on a stopped timer it acts as a late tick.
    auto* chrono = controle<QTimer>(w, u"chrono"_s);
    for (int i = 0; i < fois; ++i)
        QMetaObject::invokeMethod(chrono, "timeout");
}

// Checks all twelve rows of both columns, hidden ones included; tests use 1 for untouched points,
// 4 for a chosen one and 2 once the page is complete.
bool tous_de_couleur(const QWidget& w, int couleur)
{
    for (int r = 0; r < 12; ++r)
        if (point(w, true, r)->couleur() != couleur || point(w, false, r)->couleur() != couleur)
            return false;
    return true;
}

// True only when the control and all its parents are shown.
bool vu(const QWidget& w, const QString& n)
{
    return controle(w, n)->isVisible();
}

// Plays the worked example's first page in file order.
void page_un(Ecole& e, const QWidget& w)
{
    // Three right links finish the first page; the draws queued after them, two for the left
    // column and one for the right, are consumed when Suite deals the second page.
    lie(w, u"la vache"_s, u"le veau"_s);
    lie(w, u"la chèvre"_s, u"le chevreau"_s);
    lie(w, u"la poule"_s, u"le poussin"_s);
    ordre_fichier(e.t.hasard, 2);
    ordre_fichier(e.t.hasard, 1);
}

QString ligne_attendue(const QString& titre, const QList<int>& comptes)
{
    QString ligne = u"09-03-25|"_s + (titre + QString(45, u' ')).left(45) + u'|';
    // Each count right-aligned in four characters, 2 giving "   2|". With the 8-character date, a
    // bar, the 45-character title and a bar, five counts make 8 + 1 + 45 + 1 + 25 = 80 characters,
    // 82 with CRLF.
    for (int n : comptes)
        ligne += (u"    "_s + QString::number(n)).right(4) + u'|';
    return ligne;
}

} // namespace

// The exercise board, clicked through its real controls.
class TestExercice final : public QObject {
    Q_OBJECT
private slots:
    // Loads the worked example and checks the first page's placement, texts, fonts, accessible
    // names and buttons.
    void loading_lays_out_the_board()
    {
        Ecole e;
        // 12000 × 9000 twips shown on 800 × 600 pixels is 15 twips per pixel, the scale behind
        // every pixel value below.
        e.t.ecran.taille_twips = {12000, 9000};
        // Draws for both columns, so items keep file order on rows 4 to 6.
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        QCOMPARE(w->size(), QSize(800, 600));
        // 1282.5, 1971 twips; the title 300 right and 800 above.
        auto* exo = controle(*w, u"support_exo"_s);
        // 1282.5 / 15 = 85.5 rounds to 86 and 1971 / 15 = 131.4 to 131.
        QCOMPARE(exo->pos(), QPoint(86, 131));
        QCOMPARE(exo->size(), QSize(629, 381));
        // The title at 1582.5 and 1171 twips: 105.5 rounds to 106 and 78.07 to 78.
        QCOMPARE(controle(*w, u"support_titre"_s)->pos(), QPoint(106, 78));
        QCOMPARE(controle<QLabel>(*w, u"Etiqu_titre(0)"_s)->text(), e.t.textes.libelle(800));
        QCOMPARE(w->windowTitle(), e.t.textes.libelle(800));

        // Headings of the eight results columns are texts 850 to 857, in order.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(controle<QLabel>(*w, nom(u"Etiqu_b"_s, k))->text(),
                     e.t.textes.libelle(850 + k));
        // Date, pupil, title, then five items and four zero counts before any play.
        const QStringList valeurs = {u"09-03-25"_s, u"Léa"_s, u"Les animaux et leurs petits"_s,
                                     u"5"_s,        u"0"_s,   u"0"_s,
                                     u"0"_s,        u"0"_s};
        for (int k = 0; k < 8; ++k)
            QCOMPARE(bil(*w, k), valeurs[k]);
        QVERIFY(controle<QLabel>(*w, u"Etiqu_bil(4)"_s)->alignment() & Qt::AlignRight);
        QCOMPARE(controle<QLabel>(*w, u"Etiq_consigne"_s)->text(),
                 u"Associe chaque animal à son petit."_s);

        QCOMPARE(colonne(*w, true),
                 (QStringList{u"4:la vache"_s, u"5:la chèvre"_s, u"6:la poule"_s}));
        QCOMPARE(colonne(*w, false),
                 (QStringList{u"4:le veau"_s, u"5:le chevreau"_s, u"6:le poussin"_s}));
        // The items take the file's font (text 378, 12 points, bold); the rest keep theirs.
        const QFont item = texte(*w, true, 4)->font();
        QCOMPARE(item.family(), e.t.textes.libelle(378));
        // 12 points at 1440 twips per inch and 15 twips per pixel, hence 96 pixels per inch, is
        // 240 twips or 16 pixels.
        QCOMPARE(item.pixelSize(), 16);
        QVERIFY(item.bold());
        QCOMPARE(controle<QLabel>(*w, u"Etiq_consigne"_s)->font().pixelSize(), 11);
        // Row 4's left point ends at x 273, which is 4095 twips; row 11's right point starts at
        // 352, which is 5280 twips, the ends of a row's link line.
        QCOMPARE(point(*w, true, 4)->geometry(), QRect(260, 152, 13, 17));
        QCOMPARE(point(*w, false, 11)->geometry(), QRect(352, 320, 13, 17));
        // Accessible names join a fixed phrase with the item text as written, hence "de le
        // poussin".
        QCOMPARE(point(*w, true, 4)->accessibleName(), u"point de gauche de la vache"_s);
        QCOMPARE(point(*w, false, 6)->accessibleName(), u"point de droite de le poussin"_s);
        QCOMPARE(controle(*w, u"Etiqu_bil(4)"_s)->accessibleName(), u"Liens 0"_s);
        QCOMPARE(texte(*w, false, 5)->accessibleName(), u"le chevreau"_s);
        // Every point, shown or hidden, starts at colour 1.
        QVERIFY(tous_de_couleur(*w, 1));

        auto* quitter = controle<QPushButton>(*w, u"btn_quitter"_s);
        QVERIFY(quitter->isVisible());
        QCOMPARE(quitter->text(), e.t.textes.libelle(15));
        // Suite exists from the start, hidden until a page is complete.
        QVERIFY(!vu(*w, u"BTN_Suite"_s));
        QCOMPARE(controle<QPushButton>(*w, u"BTN_Suite"_s)->text(), e.t.textes.libelle(20));
        QVERIFY(vu(*w, u"btn_aide"_s));
        QCOMPARE(controle<QPushButton>(*w, u"btn_aide"_s)->text(), e.t.textes.libelle(17));
        QCOMPARE(e.t.hasard.amorces, 2);
    }

    void every_control_has_a_name_a_person_would_say()
    {
        Ecole e;
        // One pair and one help line: linking the pair finishes the only page and brings the quit
        // button out.
        e.d.ecrit(u"EXO/VIDE.VEK"_s, "Sans consigne\r\nchat|chaton\r\n-----\r\n@Aaide\r\n");
        e.t.g.reponse = e.d.chemin(u"EXO/VIDE.VEK"_s);
        auto w = e.ouvre();
        QVERIFY2(test::noms_muets(*w).isEmpty(), qPrintable(test::noms_muets(*w).join(u", ")));
        // A single item is dealt on row 5 of each column.
        presse(point(*w, true, 5));
        presse(point(*w, false, 5));
        QVERIFY(vu(*w, u"btn_quitter"_s));
        QVERIFY2(test::noms_muets(*w).isEmpty(), qPrintable(test::noms_muets(*w).join(u", ")));
        // Starts non-empty so the check fails if the help window never shows and the callback
        // never runs.
        QStringList muets{u"pas vu"_s};
        // quand_modal is handed a callback that receives the modal help window; pressing OK there
        // closes it so the press on btn_aide returns.
        test::quand_modal([&muets](QWidget* aide) {
            muets = test::noms_muets(*aide);
            presse(controle(*aide, u"btn_ok"_s));
        });
        // The help button is gone on the last page: the help window from a fresh board.
        auto w2 = e.ouvre();
        presse(controle(*w2, u"btn_aide"_s));
        QVERIFY2(muets.isEmpty(), qPrintable(muets.join(u", ")));
    }

    void a_page_of_shared_texts_lays_out_and_completes()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        page_un(e, *w);
        // A page to follow: every point green, the next button instead of quit, time stopped.
        QVERIFY(tous_de_couleur(*w, 2));
        QVERIFY(vu(*w, u"BTN_Suite"_s));
        QVERIFY(!vu(*w, u"btn_quitter"_s));
        QVERIFY(vu(*w, u"btn_aide"_s));
        QVERIFY(!controle<QTimer>(*w, u"chrono"_s)->isActive());
        // Sounds so far, to show that clicks on a complete page play nothing and count nothing.
        const qsizetype sons = e.t.son.joues.size();
        presse(point(*w, true, 4));
        presse(texte(*w, false, 5));
        QCOMPARE(e.t.son.joues.size(), sons); // a complete page ignores clicks
        QCOMPARE(bil(*w, 6), u"0"_s);

        // Suite deals the second page from the draws page_un queued and restarts the timer.
        presse(controle(*w, u"BTN_Suite"_s));
        QVERIFY(controle<QTimer>(*w, u"chrono"_s)->isActive());
        QVERIFY(tous_de_couleur(*w, 1));
        QCOMPARE(colonne(*w, true), (QStringList{u"5:le cheval"_s, u"6:la jument"_s}));
        QCOMPARE(colonne(*w, false), QStringList{u"5:le poulain"_s});
        // No link line is left from the first page.
        QVERIFY(controle<SupportExo>(*w, u"support_exo"_s)->segments().isEmpty());
        // Two left items share one right item: both links count, five with the first page's three.
        lie(*w, u"le cheval"_s, u"le poulain"_s);
        lie(*w, u"la jument"_s, u"le poulain"_s);
        QCOMPARE(bil(*w, 4), u"5"_s);
        // The last page: no help any more, the quit button reads text 12, time stopped.
        QVERIFY(tous_de_couleur(*w, 2));
        QVERIFY(!vu(*w, u"btn_aide"_s));
        QVERIFY(!vu(*w, u"BTN_Suite"_s));
        QVERIFY(vu(*w, u"btn_quitter"_s));
        QCOMPARE(controle<QPushButton>(*w, u"btn_quitter"_s)->text(), e.t.textes.libelle(12));
        QVERIFY(!controle<QTimer>(*w, u"chrono"_s)->isActive());
        // Each of the five links plays the choice sound on its first click and the right-link
        // sound on its second, and nothing else sounds.
        const QString choix = e.son(407);
        const QString juste = e.son(405);
        QCOMPARE(e.t.son.joues, QStringList({choix, juste}) + QStringList({choix, juste}) +
                                    QStringList({choix, juste}) + QStringList({choix, juste}) +
                                    QStringList({choix, juste}));
    }

    void wrong_moved_and_repeated_links_count()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        auto* exo = controle<SupportExo>(*w, u"support_exo"_s);
        // A text does what its point does; a second choice on the same side moves it.
        presse(texte(*w, true, 4));
        QCOMPARE(point(*w, true, 4)->couleur(), 4);
        presse(point(*w, true, 5));
        QCOMPARE(point(*w, true, 4)->couleur(), 1);
        QCOMPARE(point(*w, true, 5)->couleur(), 4);
        // Wrong: counted, nothing drawn, no point left red.
        presse(texte(*w, false, 6));
        QCOMPARE(bil(*w, 6), u"1"_s);
        QCOMPARE(bil(*w, 4), u"0"_s);
        QVERIFY(exo->segments().isEmpty());
        QVERIFY(tous_de_couleur(*w, 1));
        // Right first, then its partner: counted and drawn.
        presse(point(*w, false, 5));
        presse(texte(*w, true, 5));
        QCOMPARE(bil(*w, 4), u"1"_s);
        QCOMPARE(exo->segments().size(), 1);
        // The same pair again: drawn again, not counted.
        lie(*w, u"la chèvre"_s, u"le chevreau"_s);
        QCOMPARE(bil(*w, 4), u"1"_s);
        QCOMPARE(exo->segments().size(), 2);
        // la poule with le veau is the second wrong link.
        lie(*w, u"la poule"_s, u"le veau"_s);
        QCOMPARE(bil(*w, 6), u"2"_s);
        // Sound trace: 407 on each first click, then 408 for each wrong pair, 405 for a new right
        // pair and 406 for the pair already found.
        QCOMPARE(e.t.son.joues,
                 (QStringList{e.son(407), e.son(407), e.son(408), e.son(407), e.son(405),
                              e.son(407), e.son(406), e.son(407), e.son(408)}));
    }

    void a_double_click_acts_as_one_click_data()
    {
        QTest::addColumn<bool>("points");
        QTest::addRow("points") << true;
        QTest::addRow("item texts") << false;
    }
    void a_double_click_acts_as_one_click()
    {
        QFETCH(bool, points);
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        // Targets either the point or the text of an item, as the data row says.
        const auto cible = [&](bool gauche, const QString& t) -> QWidget* {
            const int r = rang(*w, gauche, t);
            return points ? static_cast<QWidget*>(point(*w, gauche, r)) : texte(*w, gauche, r);
        };
        const QList<std::pair<QString, QString>> paires = {{u"la vache"_s, u"le veau"_s},
                                                           {u"la chèvre"_s, u"le chevreau"_s},
                                                           {u"la poule"_s, u"le poussin"_s}};
        for (const auto& [g, d] : paires) {
            // A double click on the left must leave the item chosen, not chosen by the first press
            // and undone by the second.
            double_clic(cible(true, g));
            QCOMPARE(point(*w, true, rang(*w, true, g))->couleur(), 4); // chosen once
            // On the right, the first click links; the rest of the double click must count neither
            // again nor as wrong.
            double_clic(cible(false, d));
        }
        QCOMPARE(bil(*w, 4), u"3"_s);
        QCOMPARE(bil(*w, 6), u"0"_s);
        QVERIFY(tous_de_couleur(*w, 2));
        QVERIFY(!e.t.son.joues.contains(e.son(408)));
    }

    void the_second_click_on_next_does_not_press_quit()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        page_un(e, *w);
        auto* suite = controle<QPushButton>(*w, u"BTN_Suite"_s);
        auto* quitter = controle<QPushButton>(*w, u"btn_quitter"_s);
        // Suite and quit share one rectangle: pressing Suite deals the next page and shows quit
        // right under the pointer.
        QCOMPARE(quitter->geometry(), suite->geometry());
        // The second press of a double click lands on the quit button, now shown there.
        double_clic(suite, quitter);
        // The board stays open with the second page dealt, and finishing it without pressing quit
        // writes nothing.
        QVERIFY(w->isVisible());
        QVERIFY(quitter->isVisible());
        QCOMPARE(colonne(*w, false), QStringList{u"5:le poulain"_s});
        lie(*w, u"le cheval"_s, u"le poulain"_s);
        lie(*w, u"la jument"_s, u"le poulain"_s);
        QVERIFY(w->isVisible());
        QVERIFY(!e.d.existe(resultats));

        // A second page to go on to, reached with a slower second click: still within the
        // double-click interval, it is not taken by the quit button either.
        e.d.ecrit(u"EXO/DEUX.VEK"_s, "Deux pages\r\na|b\r\n-----\r\nc|d\r\n-----\r\n");
        e.t.g.reponse = e.d.chemin(u"EXO/DEUX.VEK"_s);
        auto w2 = e.ouvre();
        lie(*w2, u"a"_s, u"b"_s);
        auto* suite2 = controle<QPushButton>(*w2, u"BTN_Suite"_s);
        auto* quitter2 = controle<QPushButton>(*w2, u"btn_quitter"_s);
        // A second past QTest's last mouse time, so these hand-made timestamps come after every
        // earlier event.
        const quint64 t0 = quint64(QTest::lastMouseTimestamp) + 1000;
        // The platform's double-click interval; the later presses sit 20 ms inside it and 100 ms
        // beyond it.
        const auto intervalle = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        envoie(suite2, QEvent::MouseButtonPress, t0);
        envoie(suite2, QEvent::MouseButtonRelease, t0 + 10);
        QVERIFY(quitter2->isVisible());
        // A press at t0 + interval − 20, within the interval of the click on Suite, so quit
        // ignores it.
        envoie(quitter2, QEvent::MouseButtonPress, t0 + intervalle - 20);
        envoie(quitter2, QEvent::MouseButtonRelease, t0 + intervalle - 10);
        QVERIFY(w2->isVisible());
        // A click after the interval is the pupil's own.
        envoie(quitter2, QEvent::MouseButtonPress, t0 + intervalle + 100);
        envoie(quitter2, QEvent::MouseButtonRelease, t0 + intervalle + 150);
        QVERIFY(!w2->isVisible());
        // Quit on the first of two pages: two items in the file, one link found.
        QCOMPARE(e.d.lit(resultats),
                 (ligne_attendue(u"Deux pages"_s, {2, 1, 0, 0, 0}) + u"\r\n"_s).toLatin1());
    }

    void a_double_click_on_next_leaves_the_keyboard_on_the_new_page()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        page_un(e, *w);
        auto* suite = controle<QPushButton>(*w, u"BTN_Suite"_s);
        auto* quitter = controle<QPushButton>(*w, u"btn_quitter"_s);
        // The same double click as above, now with the window active so focus can be checked.
        double_clic(suite, quitter);
        // The swallowed second press must not take the keyboard either: Enter now links
        // the first item, it does not leave the board half done.
        QCOMPARE(focus(*w), u"texte_gauche(5)"_s);
        // Enter on an item chooses it, turning its point to colour 4.
        touche(*w, Qt::Key_Return);
        QVERIFY(w->isVisible());
        QVERIFY(!e.d.existe(resultats));
        QCOMPARE(point(*w, true, 5)->couleur(), 4);
    }

    void an_escape_held_to_close_the_help_does_not_leave_the_board()
    {
        Ecole e;
        auto w = e.ouvre();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The help window closes on the first Escape; the repeats of the held key then
        // come to the board, which must not drop the exercise for them.
        QKeyEvent repete(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)),
                         true);
        // The last constructor argument marks the event as an auto-repeat; its text is the Escape
        // character, 27.
        QApplication::sendEvent(w->focusWidget(), &repete);
        QVERIFY(w->isVisible());
        // A fresh Escape on the untouched board closes it with no record.
        touche(*w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(!e.d.existe(resultats));
    }

    void enter_held_on_the_picker_chooses_no_item_on_the_board()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(focus(*w), u"texte_gauche(4)"_s);
        // Enter held on the picker's row: its first repeat is a release in the picker and
        // a press here, of one instant.
        QWidget ailleurs;
        // Release and press carry the same timestamp 7000, as in a key repeat handed from one
        // window to another.
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        relache.setTimestamp(7000);
        // The release goes to an unrelated widget, like the picker that had the key.
        QApplication::sendEvent(&ailleurs, &relache);
        QKeyEvent presse(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
        presse.setTimestamp(7000);
        QApplication::sendEvent(w->focusWidget(), &presse);
        // Nothing chosen and no choice sound for that press.
        QCOMPARE(point(*w, true, 4)->couleur(), 1);
        QVERIFY(!e.t.son.joues.contains(e.son(407)));
        // The pupil's own press chooses.
        touche(*w, Qt::Key_Return);
        QCOMPARE(point(*w, true, 4)->couleur(), 4);
    }

    void sounds_follow_the_class_option()
    {
        Ecole e;
        // 0 turns sounds off; links still count.
        e.t.g.option_son = 0;
        auto w = e.ouvre();
        presse(point(*w, true, rang(*w, true, u"la vache"_s)));
        presse(point(*w, false, rang(*w, false, u"le veau"_s)));
        QCOMPARE(bil(*w, 4), u"1"_s);
        QVERIFY(e.t.son.joues.isEmpty());
    }

    void links_are_painted_until_the_next_page()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        auto* exo = controle<SupportExo>(*w, u"support_exo"_s);
        // Between the points of row 4: x from 4095 to 5280, y 2407.5 twips.
        const auto sombre = [&] {
            // Row 4's line runs from x 273 to 352 pixels (4095 and 5280 twips at 15 per pixel) at
            // y 160.5; column 312, rows 158 to 163, lies on it.
            const QImage image = exo->grab().toImage();
            // Any pixel darker than grey 100 there means the line is drawn.
            for (int y = 158; y <= 163; ++y)
                if (qGray(image.pixel(312, y)) < 100)
                    return true;
            return false;
        };
        QVERIFY(!sombre());
        lie(*w, u"la vache"_s, u"le veau"_s);
        QVERIFY(sombre());
        // Painted from what is kept: a window laid over the board does not wipe it.
        exo->repaint();
        QVERIFY(sombre());
        lie(*w, u"la chèvre"_s, u"le chevreau"_s);
        lie(*w, u"la poule"_s, u"le poussin"_s);
        QVERIFY(sombre());
        // Dealing the second page clears the lines.
        presse(controle(*w, u"BTN_Suite"_s));
        QVERIFY(!sombre());
    }

    void seconds_count_only_while_a_page_is_in_play()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        // Three ticks during play give three seconds.
        tic(*w, 3);
        QCOMPARE(bil(*w, 7), u"3"_s);
        page_un(e, *w);
        QVERIFY(!controle<QTimer>(*w, u"chrono"_s)->isActive());
        tic(*w, 2); // a late tick of the stopped timer counts nothing
        QCOMPARE(bil(*w, 7), u"3"_s);
        presse(controle(*w, u"BTN_Suite"_s));
        // The timer restarted with the second page, so this tick counts: 4.
        tic(*w);
        QCOMPARE(bil(*w, 7), u"4"_s);
    }

    void help_views_are_counted_and_the_time_runs_on()
    {
        Ecole e;
        auto w = e.ouvre();
        // Opens the help three times; each callback checks the window while it is up.
        for (int fois = 1; fois <= 3; ++fois) {
            QString objet, titre, texte, vues, ok;
            QFont police;
            test::quand_modal([&](QWidget* fenetre) {
                objet = fenetre->objectName();
                titre = fenetre->windowTitle();
                auto* saisie = fenetre->findChild<QPlainTextEdit*>(u"saisie_texte"_s);
                texte = saisie ? saisie->toPlainText() : QString();
                police = saisie ? saisie->font() : QFont();
                vues = bil(*w, 5); // counted before showing
                // A tick while the help is open still counts, so three views leave three seconds.
                tic(*w);
                if (auto* b = fenetre->findChild<QPushButton*>(u"btn_ok"_s)) {
                    ok = b->text();
                    presse(b);
                } else {
                    // Without an OK button the window is hidden instead, so the modal call still
                    // returns.
                    fenetre->hide();
                }
            });
            presse(controle(*w, u"btn_aide"_s));
            QCOMPARE(objet, u"aide"_s);
            // The board's title, text 800, then " : " and text 325.
            QCOMPARE(titre, e.t.textes.libelle(800) + u" : "_s + e.t.textes.libelle(325));
            QCOMPARE(texte,
                     u"Pense aux animaux de la ferme.\n\nUn petit peut avoir deux parents."_s);
            QCOMPARE(police.pixelSize(), 11);
            QVERIFY(police.bold());
            QCOMPARE(vues, QString::number(fois));
            QCOMPARE(ok, e.t.textes.libelle(10));
        }
        // Three views and three seconds, one tick per view.
        QCOMPARE(bil(*w, 5), u"3"_s);
        QCOMPARE(bil(*w, 7), u"3"_s);
        // Aide::fenetre gives one window kept across contexts: a second Ecole gets the same
        // object.
        Aide& aide = Aide::fenetre(e.t.ctx);
        QVERIFY(!aide.isVisible());
        // The one window of the run, centred on the screen when first loaded.
        Ecole autre;
        QCOMPARE(&Aide::fenetre(autre.t.ctx), &aide);
        QCOMPARE(aide.size(), QSize(498, 214));
    }

    void an_exercise_without_help_hides_the_button()
    {
        Ecole e;
        e.t.g.reponse = e.d.chemin(u"exo/contrair.vek"_s); // names are found without case
        auto w = e.ouvre();
        QCOMPARE(bil(*w, 2), u"Les contraires"_s);
        // No help lines: the help button hidden, quit shown.
        QVERIFY(!vu(*w, u"btn_aide"_s));
        QVERIFY(vu(*w, u"btn_quitter"_s));
    }

    void quit_records_one_line_and_escape_none()
    {
        Ecole e;
        {
            auto w = e.ouvre();
            // Escape on an untouched board: Rejected, exercise area hidden, timer stopped, no
            // file.
            QTest::keyClick(w.get(), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            QCOMPARE(w->result(), int(QDialog::Rejected));
            QVERIFY(!controle(*w, u"support_exo"_s)->isVisibleTo(w.get()));
            QVERIFY(!controle<QTimer>(*w, u"chrono"_s)->isActive());
        }
        QVERIFY(!e.d.existe(resultats));
        {
            // Esc between two pages, answered Yes, records nothing either.
            ordre_fichier(e.t.hasard, 3);
            // With page_un, queues the draws of both pages.
            ordre_fichier(e.t.hasard, 3);
            auto w = e.ouvre();
            page_un(e, *w);
            // One Yes queued for the question Escape raises once links were made.
            e.t.dialogues.reponses = {Reponse::Oui};
            // Sent to Suite itself: the key still takes the board's Escape path from a button.
            QTest::keyClick(controle(*w, u"BTN_Suite"_s), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            QCOMPARE(e.t.dialogues.questions.size(), 1);
            // Cleared so the last check of no questions covers only the later runs.
            e.t.dialogues.questions.clear();
        }
        QVERIFY(!e.d.existe(resultats));
        // Drops the draws page_un queued for the second page, which the closed board never used.
        e.t.hasard.tirages.clear();
        {
            // Quit in the middle of a page: the counts so far, the file made.
            auto w = e.ouvre();
            // One right link and one wrong, two seconds: items 5, links 1, help 0, wrong 1,
            // seconds 2.
            lie(*w, u"la vache"_s, u"le veau"_s);
            lie(*w, u"la vache"_s, u"le poussin"_s);
            tic(*w, 2);
            presse(controle(*w, u"btn_quitter"_s));
            QVERIFY(!w->isVisible());
            QCOMPARE(w->result(), int(QDialog::Accepted));
        }
        // A second quit appends its own line after the first.
        const QString premiere = ligne_attendue(u"Les animaux et leurs petits"_s, {5, 1, 0, 1, 2});
        QCOMPARE(e.d.lit(resultats), (premiere + u"\r\n"_s).toLatin1());
        {
            auto w = e.ouvre();
            presse(controle(*w, u"btn_quitter"_s));
        }
        QCOMPARE(e.d.lit(resultats),
                 (premiere + u"\r\n"_s +
                  ligne_attendue(u"Les animaux et leurs petits"_s, {5, 0, 0, 0, 0}) + u"\r\n"_s)
                     .toLatin1());
        QVERIFY(!e.d.existe(u"_bilan/BILAN.RTF"_s)); // printing option off
        QCOMPARE(e.t.dialogues.questions.size(), 0);
    }

    // Esc is the way out of a board the pupil has not touched; once a link was tried, the
    // counts would be lost: the pupil is asked, and only Yes leaves without a record.
    void escape_after_a_link_asks_first_data()
    {
        // One row per way out: a right link then Escape, a wrong link then Escape, a right link
        // then the window's close.
        QTest::addColumn<bool>("juste");
        QTest::addColumn<bool>("echap"); // Esc, or the window's close
        QTest::addRow("a link found, Esc") << true << true;
        QTest::addRow("a wrong link, Esc") << false << true;
        QTest::addRow("a link found, the window's close") << true << false;
    }
    void escape_after_a_link_asks_first()
    {
        QFETCH(bool, juste);
        QFETCH(bool, echap);
        Ecole e;
        auto w = e.ouvre();
        lie(*w, u"la vache"_s, juste ? u"le veau"_s : u"le poussin"_s);
        tic(*w, 3);
        const auto sort = [&] {
            if (echap)
                touche(*w, Qt::Key_Escape);
            else
                w->close();
        };
        // No first: the question is asked and the board carries on.
        e.t.dialogues.reponses = {Reponse::Non};
        sort();
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        const auto& question = e.t.dialogues.questions[0];
        // Text 660 must exist so the comparison cannot pass on two empty strings.
        QVERIFY(!e.t.textes.libelle(660).isEmpty());
        QCOMPARE(question.texte, e.t.textes.libelle(660));
        QCOMPARE(question.titre, e.t.textes.libelle(800));
        QCOMPARE(question.boutons, Boutons::OuiNon);
        QCOMPARE(question.icone, Icone::Question);
        // No: the pupil goes on where they were, the time running again.
        QVERIFY(w->isVisible());
        QVERIFY(controle<QTimer>(*w, u"chrono"_s)->isActive());
        QCOMPARE(bil(*w, juste ? 4 : 6), u"1"_s);
        // The counts from before the question are kept.
        QCOMPARE(bil(*w, 7), u"3"_s);
        // A further link, so Yes then leaves with more counts unrecorded.
        lie(*w, u"la poule"_s, u"le poussin"_s);
        e.t.dialogues.reponses = {Reponse::Oui};
        sort();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Rejected));
        QVERIFY(!e.d.existe(resultats));
        QCOMPARE(e.t.dialogues.imprevus, 0);
    }

    void the_worked_example_leaves_its_line_and_print_log_entry()
    {
        Ecole e;
        e.t.g.option_impression = 1;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        // One help view, closed with OK.
        test::quand_modal([](QWidget* aide) { presse(controle(*aide, u"btn_ok"_s)); });
        presse(controle(*w, u"btn_aide"_s));
        // 100 seconds on page one.
        tic(*w, 100);
        // Two wrong links before the right ones.
        lie(*w, u"la vache"_s, u"le chevreau"_s);
        lie(*w, u"la poule"_s, u"le veau"_s);
        page_un(e, *w);
        presse(controle(*w, u"BTN_Suite"_s));
        // 43 seconds on page two.
        tic(*w, 43);
        lie(*w, u"le cheval"_s, u"le poulain"_s);
        lie(*w, u"la jument"_s, u"le poulain"_s);
        presse(texte(*w, true, 5)); // a complete page: counted nowhere
        presse(controle(*w, u"btn_quitter"_s));
        // Results line and log entry compared byte for byte with fixtures beside this file.
        QCOMPARE(e.d.lit(resultats), lit(test::fixture(__FILE__, u"bilan_animaux.dat"_s)));
        QCOMPARE(e.d.lit(u"_bilan/BILAN.RTF"_s),
                 lit(test::fixture(__FILE__, u"bilan_journal.rtf"_s)));

        // With the printing option off, the next exercise adds its line and no entry.
        e.t.g.option_impression = 0;
        auto w2 = e.ouvre();
        presse(controle(*w2, u"btn_quitter"_s));
        // Two CRLF-ended lines now, and the log as before.
        QCOMPARE(e.d.lit(resultats).count("\r\n"), 2);
        QCOMPARE(e.d.lit(u"_bilan/BILAN.RTF"_s),
                 lit(test::fixture(__FILE__, u"bilan_journal.rtf"_s)));
    }

    void braces_and_backslashes_cannot_break_the_print_log()
    {
        Ecole e;
        e.t.g.option_impression = 1;
        // Braces and a backslash, the characters RTF gives meaning to, in the pupil's name and the
        // title.
        e.t.g.nom_eleve = u"Zoé {x}\\"_s;
        e.d.ecrit(u"EXO/RTF.VEK"_s, "Les {sons} \\ et les lettres\r\na|b\r\n-----\r\n");
        e.t.g.reponse = e.d.chemin(u"EXO/RTF.VEK"_s);
        auto w = e.ouvre();
        presse(controle(*w, u"btn_quitter"_s));
        // The results file keeps the title as it is; the log gets it made safe.
        QVERIFY(e.d.lit(resultats).startsWith("09-03-25|Les {sons} \\ et les lettres "));
        // Split on LF: six pieces for this single entry in a fresh log.
        const QList<QByteArray> journal = e.d.lit(u"_bilan/BILAN.RTF"_s).split('\n');
        QCOMPARE(journal.size(), 6);
        // é written as the Latin-1 byte 0xE9, braces as parentheses and the backslash as a bar,
        // inside the bold markers.
        QVERIFY(journal[1].contains("\\b Zo\xe9 (x)| \\b0\\par"));
        QVERIFY(journal[3].startsWith("Les (sons) | et les lettres "));
        for (const QByteArray& ligne : journal.mid(1))
            QVERIFY(!ligne.contains('{') && !ligne.contains('}'));
    }

    void an_unwritable_results_folder_shows_the_message_and_writes_nothing()
    {
        Ecole e;
        e.t.g.option_impression = 1;
        // A regular file where the results folder should be: refused even to root.
        e.d.ecrit(u"bloque"_s, "x");
        e.t.g.chemin_bilan = e.d.chemin(u"bloque/"_s);
        // A recording dialog in place of t.dialogues, so the test can look at the board while the
        // message is up.
        DialoguesTemoin temoin;
        Contexte ctx{e.t.g,       e.t.textes, temoin,    e.t.son,       e.t.bureau,
                     e.t.horloge, e.t.hasard, e.t.ecran, e.t.imprimante};
        auto w = e.ouvre(ctx);
        lie(*w, u"la vache"_s, u"le veau"_s);
        tic(*w, 2);
        bool compte_a_l_ecran = false;
        // Runs while the message is up: the board must still show the exercise and its counts, and
        // a tick then must add nothing.
        temoin.pendant = [&] {
            compte_a_l_ecran = controle(*w, u"support_exo"_s)->isVisible() &&
                               bil(*w, 4) == u"1"_s && bil(*w, 7) == u"2"_s;
            tic(*w); // the time no longer runs while the message is read
        };
        presse(controle(*w, u"btn_quitter"_s));
        // The message names the results folder, where the line should have gone, and holds
        // the numbers to note, whatever the box covers.
        QCOMPARE(temoin.textes.size(), 1);
        const QString message = temoin.textes[0];
        QVERIFY(!e.t.textes.libelle(860).isEmpty());
        // Text 860, CRLF, then the folder path.
        QVERIFY(message.startsWith(e.t.textes.libelle(860) + u"\r\n"_s + e.d.chemin(u"bloque/"_s)));
        QVERIFY(!message.contains(e.t.textes.libelle(940)));
        // Ends with text 667, the title, then texts 853 to 857 each with its count, three spaces
        // apart: items 5, links 1, help 0, wrong 0, seconds 2.
        QVERIFY2(message.endsWith(
                     e.t.textes.libelle(667) + u"\r\nLes animaux et leurs petits\r\n"_s +
                     e.t.textes.libelle(853) + u" 5   "_s + e.t.textes.libelle(854) + u" 1   "_s +
                     e.t.textes.libelle(855) + u" 0   "_s + e.t.textes.libelle(856) + u" 0   "_s +
                     e.t.textes.libelle(857) + u" 2"_s),
                 qPrintable(message));
        QCOMPARE(temoin.titres, QStringList{e.t.textes.libelle(800)});
        QCOMPARE(temoin.icones, QList<Icone>{Icone::Erreur});
        QVERIFY(compte_a_l_ecran);
        // Still 2: the tick during the message did not count.
        QCOMPARE(bil(*w, 7), u"2"_s);
        QVERIFY(!w->isVisible());
        // The blocking file untouched, and no log written after the lost result.
        QCOMPARE(e.d.lit(u"bloque"_s), QByteArray("x"));
        QVERIFY(!e.d.existe(u"_bilan/BILAN.RTF"_s));
    }

    // A results folder that refuses the lock without saying why (some shares answer so when
    // read-only) is a folder that takes no file: the message says so, not "busy".
    void a_folder_that_refuses_every_file_is_not_called_busy()
    {
        Ecole e;
        // A name so long that its lock cannot be made beside it: the system refuses it
        // as it refuses every file of such a folder, in a folder that is there.
        e.t.g.fichier_bilan = u"EXO_0102"_s + QString(240, u'X') + u".DAT"_s;
        // The results file name set above is 8 + 240 + 4 = 252 characters.
        auto w = e.ouvre();
        lie(*w, u"la vache"_s, u"le veau"_s);
        QElapsedTimer duree;
        duree.start();
        presse(controle(*w, u"btn_quitter"_s));
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        const QString message = e.t.dialogues.questions[0].texte;
        // Text 860, the message for a folder that takes no file, and neither 940 nor the busy-file
        // text 666.
        QVERIFY2(message.startsWith(e.t.textes.libelle(860)), qPrintable(message));
        QVERIFY2(!message.contains(e.t.textes.libelle(940)), qPrintable(message));
        QVERIFY2(!message.contains(e.t.textes.libelle(666)), qPrintable(message));
        // Told at once, without the wait that a busy file gets.
        QVERIFY(duree.elapsed() < attente_verrou.count());
    }

    // Another PC that keeps the results file for the whole wait: the message says that,
    // and nothing about a write-protected folder or a full disk.
    void a_results_file_kept_busy_by_another_computer_is_said_so()
    {
        Ecole e;
        // Holds the lock on the results path for the whole wait, as another computer would.
        VerrouFichier autre(e.d.chemin(resultats));
        QVERIFY(autre.tenu());
        auto w = e.ouvre();
        lie(*w, u"la vache"_s, u"le veau"_s);
        presse(controle(*w, u"btn_quitter"_s));
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        const QString message = e.t.dialogues.questions[0].texte;
        QVERIFY(!e.t.textes.libelle(666).isEmpty());
        // Text 666, CRLF and the results path in native separators.
        QVERIFY2(message.startsWith(e.t.textes.libelle(666) + u"\r\n"_s +
                                    QDir::toNativeSeparators(e.d.chemin(resultats))),
                 qPrintable(message));
        QVERIFY2(!message.contains(e.t.textes.libelle(860)), qPrintable(message));
        // Text 667 introduces the counts to note, as in the folder message.
        QVERIFY2(message.contains(e.t.textes.libelle(667)), qPrintable(message));
        QVERIFY(!e.d.existe(resultats));
    }

    void a_print_log_that_cannot_be_written_is_told_apart_from_a_lost_result()
    {
        Ecole e;
        e.t.g.option_impression = 1;
        // An existing log made read-only, so only the log append fails.
        e.d.ecrit(u"_bilan/BILAN.RTF"_s, "{\\rtf1\r\n");
        QFile::setPermissions(e.d.chemin(u"_bilan/BILAN.RTF"_s),
                              QFile::ReadOwner | QFile::ReadGroup);
        auto w = e.ouvre();
        presse(controle(*w, u"btn_quitter"_s));
        // The result is on disk: message 860 would tell the pupil it is lost.
        QCOMPARE(e.d.lit(resultats),
                 (ligne_attendue(u"Les animaux et leurs petits"_s, {5, 0, 0, 0, 0}) + u"\r\n"_s)
                     .toLatin1());
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        const auto& message = e.t.dialogues.questions[0];
        QVERIFY(!e.t.textes.libelle(900).isEmpty());
        // Text 900 names the log problem, with the log's file name.
        QVERIFY(message.texte.startsWith(e.t.textes.libelle(900)));
        QVERIFY(message.texte.contains(u"BILAN.RTF"_s));
        QVERIFY(!message.texte.contains(e.t.textes.libelle(860)));
        QCOMPARE(message.icone, Icone::Erreur);
        // The log left as it was.
        QCOMPARE(e.d.lit(u"_bilan/BILAN.RTF"_s), QByteArray("{\\rtf1\r\n"));
    }

    void a_read_only_results_file_is_left_whole_and_reported()
    {
        Ecole e;
        e.t.g.option_impression = 1;
        // A read-only results file holding one earlier line.
        e.d.ecrit(resultats, "ancienne ligne\r\n");
        QFile::setPermissions(e.d.chemin(resultats), QFile::ReadOwner | QFile::ReadGroup);
        // Without text 860 in the table, the board still says what happened.
        test::ContexteTest sans_textes;
        Contexte ctx{e.t.g,       sans_textes.textes, e.t.dialogues, e.t.son,       e.t.bureau,
                     e.t.horloge, e.t.hasard,         e.t.ecran,     e.t.imprimante};
        auto w = e.ouvre(ctx);
        presse(controle(*w, u"btn_quitter"_s));
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        // With no text table, the message still contains résultat.
        QVERIFY(e.t.dialogues.questions[0].texte.contains(u"résultat"_s));
        QCOMPARE(e.t.dialogues.questions[0].icone, Icone::Erreur);
        QCOMPARE(e.d.lit(resultats), QByteArray("ancienne ligne\r\n"));
        // No log entry after the failed result.
        QVERIFY(!e.d.existe(u"_bilan/BILAN.RTF"_s));
    }

    void files_that_cannot_be_played_show_an_empty_page_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("items");
        // An empty file, a title with no items, and lines without a bar with a separator: two
        // items counted, none dealt.
        QTest::addRow("empty") << QByteArray("") << QString() << 0;
        QTest::addRow("title only") << QByteArray("Rien\r\n") << u"Rien"_s << 0;
        QTest::addRow("lines without bar")
            << QByteArray("T\r\nabc\r\ndef\r\n-----\r\n") << u"T"_s << 2;
    }
    void files_that_cannot_be_played_show_an_empty_page()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, titre);
        QFETCH(int, items);
        Ecole e;
        e.t.g.reponse = e.d.chemin(u"EXO/VIDE.VEK"_s);
        // Writes the row's bytes unless the array is null, which leaves no file.
        if (!octets.isNull())
            e.d.ecrit(u"EXO/VIDE.VEK"_s, octets);
        auto w = e.ouvre();
        QVERIFY(colonne(*w, true).isEmpty());
        QVERIFY(colonne(*w, false).isEmpty());
        QVERIFY(!vu(*w, u"btn_aide"_s));
        QVERIFY(vu(*w, u"btn_quitter"_s));
        // The timer runs even on an empty page.
        QVERIFY(controle<QTimer>(*w, u"chrono"_s)->isActive());
        tic(*w);
        presse(controle(*w, u"btn_quitter"_s));
        // Items from the data row, and one second from the tick.
        QCOMPARE(e.d.lit(resultats),
                 (ligne_attendue(titre, {items, 0, 0, 0, 1}) + u"\r\n"_s).toLatin1());
    }

    void a_binary_file_opens_without_failing()
    {
        Ecole e;
        // 512 KiB of bytes from a fixed seed, the same on every run.
        QByteArray bruit(512 * 1024, '\0');
        QRandomGenerator alea(11);
        for (char& c : bruit)
            c = char(alea.bounded(256));
        e.d.ecrit(u"EXO/BRUIT.VEK"_s, bruit);
        e.t.g.reponse = e.d.chemin(u"EXO/BRUIT.VEK"_s);
        auto w = e.ouvre();
        presse(controle(*w, u"btn_quitter"_s));
        const QByteArray ligne = e.d.lit(resultats);
        // Still one 82-byte line: 80 characters of fixed fields plus CRLF, whatever title was
        // read.
        QCOMPARE(ligne.size(), 82);
        QVERIFY(ligne.endsWith("|\r\n"));
    }

    void a_huge_help_line_is_cut_for_the_window()
    {
        Ecole e;
        // A help line of 400 000 characters, then a second help line.
        e.d.ecrit(u"EXO/AIDE.VEK"_s,
                  "Titre\r\na|b\r\n-----\r\n@A" + QByteArray(400000, 'B') + "\r\n@Afin\r\n");
        e.t.g.reponse = e.d.chemin(u"EXO/AIDE.VEK"_s);
        auto w = e.ouvre();
        QVERIFY(vu(*w, u"btn_aide"_s));
        const QString texte = Aide::fenetre(e.t.ctx).saisie_texte()->toPlainText();
        // Cut to Aide::longueur_max characters, starting with the first help line's text.
        QCOMPARE(texte.size(), Aide::longueur_max);
        QVERIFY(texte.startsWith(u"BBB"_s));
    }

    void a_page_linked_by_keyboard_gives_the_same_line_as_by_clicks()
    {
        Ecole e;
        {
            ordre_fichier(e.t.hasard, 3);
            ordre_fichier(e.t.hasard, 3);
            auto w = e.ouvre();
            page_un(e, *w);
            presse(controle(*w, u"BTN_Suite"_s));
            lie(*w, u"le cheval"_s, u"le poulain"_s);
            lie(*w, u"la jument"_s, u"le poulain"_s);
            presse(controle(*w, u"btn_quitter"_s));
        }
        // Sounds of the mouse run, compared with the keyboard run at the end.
        const QStringList sons_souris = e.t.son.joues;
        e.t.son.joues.clear();
        {
            ordre_fichier(e.t.hasard, 3);
            ordre_fichier(e.t.hasard, 3);
            auto w = e.ouvre();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            // The toolkit's own focus starts on the first left item.
            QCOMPARE(QApplication::focusWidget(), texte(*w, true, 4));
            // Space chooses the focused item, Right moves to the right column on the same row,
            // Enter links.
            touche(*w, Qt::Key_Space);
            QCOMPARE(point(*w, true, 4)->couleur(), 4);
            touche(*w, Qt::Key_Right);
            QCOMPARE(focus(*w), u"texte_droit(4)"_s);
            touche(*w, Qt::Key_Enter);
            QCOMPARE(bil(*w, 4), u"1"_s);
            // Left back to the left column, then Down to the next row, for rows 5 and 6.
            for (int r = 5; r <= 6; ++r) {
                touche(*w, Qt::Key_Left);
                touche(*w, Qt::Key_Down);
                QCOMPARE(focus(*w), nom(u"texte_gauche"_s, r));
                touche(*w, Qt::Key_Space);
                touche(*w, Qt::Key_Right);
                touche(*w, Qt::Key_Return);
            }
            // The finished page hands the keyboard to the button that leads on.
            QVERIFY(tous_de_couleur(*w, 2));
            QCOMPARE(focus(*w), u"BTN_Suite"_s);
            // ...and the button shows it has it: the pupil sees where Enter goes now.
            auto* suite = controle<QPushButton>(*w, u"BTN_Suite"_s);
            const QImage avec = suite->grab().toImage();
            // Focus given back after the grab so the next key reaches Suite.
            suite->clearFocus();
            const QImage sans = suite->grab().toImage();
            suite->setFocus(Qt::OtherFocusReason);
            QVERIFY(avec != sans);
            // Draws for page two queued before Space presses Suite.
            ordre_fichier(e.t.hasard, 2);
            ordre_fichier(e.t.hasard, 1);
            touche(*w, Qt::Key_Space);
            QCOMPARE(colonne(*w, true), (QStringList{u"5:le cheval"_s, u"6:la jument"_s}));
            QCOMPARE(focus(*w), u"texte_gauche(5)"_s);
            // Page two: la chèvre's slot now holds le cheval on row 5; Right finds le poulain, the
            // only right item, on the same row.
            touche(*w, Qt::Key_Space);
            touche(*w, Qt::Key_Right);
            touche(*w, Qt::Key_Space);
            touche(*w, Qt::Key_Left);
            touche(*w, Qt::Key_Down);
            touche(*w, Qt::Key_Space);
            touche(*w, Qt::Key_Right); // the nearest right item, a row above
            QCOMPARE(focus(*w), u"texte_droit(5)"_s);
            touche(*w, Qt::Key_Space);
            // Completing the last page moves focus to quit, which reads text 12.
            QCOMPARE(focus(*w), u"btn_quitter"_s);
            QCOMPARE(controle<QPushButton>(*w, u"btn_quitter"_s)->text(), e.t.textes.libelle(12));
            touche(*w, Qt::Key_Enter);
            QVERIFY(!w->isVisible());
        }
        const QList<QByteArray> lignes = e.d.lit(resultats).split('\n');
        // Split on LF: two lines and an empty tail.
        QCOMPARE(lignes.size(), 3);
        QCOMPARE(lignes[1], lignes[0]);
        // Five items, five links, no help, no wrong link, no second.
        QCOMPARE(QString::fromLatin1(lignes[0]).trimmed(),
                 ligne_attendue(u"Les animaux et leurs petits"_s, {5, 5, 0, 0, 0}));
        QCOMPARE(e.t.son.joues, sons_souris);
    }

    void the_keyboard_walks_only_the_items_in_play()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(focus(*w), u"texte_gauche(4)"_s);
        // Up stops at the top of the column, Left at the left edge.
        touche(*w, Qt::Key_Up);
        touche(*w, Qt::Key_Left);
        QCOMPARE(focus(*w), u"texte_gauche(4)"_s);
        // Tab: the left column, then the right one, then the buttons, over hidden rows.
        QStringList tab;
        // Eight Tabs: five items, help, quit, then back to the first item; hidden rows are
        // skipped.
        for (int i = 0; i < 8; ++i) {
            touche(*w, Qt::Key_Tab);
            tab.append(focus(*w));
        }
        QCOMPARE(tab, (QStringList{u"texte_gauche(5)"_s, u"texte_gauche(6)"_s, u"texte_droit(4)"_s,
                                   u"texte_droit(5)"_s, u"texte_droit(6)"_s, u"btn_aide"_s,
                                   u"btn_quitter"_s, u"texte_gauche(4)"_s}));
        touche(*w, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focus(*w), u"btn_quitter"_s);
        // Keys that link nothing count nothing; a held key clicks once.
        touche(*w, Qt::Key_Tab);
        // After Tab back to texte_gauche(4), three Downs go to rows 5 and 6 and stop at 6.
        touche(*w, Qt::Key_Down);
        touche(*w, Qt::Key_Down);
        touche(*w, Qt::Key_Down);
        QCOMPARE(focus(*w), u"texte_gauche(6)"_s);
        // A press then an auto-repeat press: one choice sound only.
        QTest::keyPress(w->focusWidget(), Qt::Key_Space);
        QKeyEvent repetee(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s, true);
        QApplication::sendEvent(w->focusWidget(), &repetee);
        QCOMPARE(e.t.son.joues, QStringList{e.son(407)});
        // Right to le poussin on row 6, then Up to le chevreau on row 5.
        touche(*w, Qt::Key_Right);
        touche(*w, Qt::Key_Up);
        touche(*w, Qt::Key_Space); // la poule with le chevreau: wrong
        QCOMPARE(bil(*w, 6), u"1"_s);
        QCOMPARE(bil(*w, 4), u"0"_s);
        // The focus ring is drawn on the item: black and yellow pixels at its edge.
        const QImage image = w->focusWidget()->grab().toImage();
        QCOMPARE(QColor(image.pixel(1, image.height() / 2)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(3, image.height() / 2)), QColor(255, 255, 0));
        // Esc keeps its meaning from an item; after a wrong link it asks first.
        e.t.dialogues.reponses = {Reponse::Oui};
        // One Yes queued above answers the question Escape now raises.
        touche(*w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(!e.d.existe(resultats));
    }

    void a_drag_links_as_two_clicks_do()
    {
        Ecole e;
        ordre_fichier(e.t.hasard, 3);
        ordre_fichier(e.t.hasard, 3);
        auto w = e.ouvre();
        auto* exo = controle<SupportExo>(*w, u"support_exo"_s);
        // Point to text, with the rubber band following the pointer.
        QTest::mousePress(point(*w, true, 4), Qt::LeftButton);
        // A press alone shows no rubber band yet.
        QVERIFY(!exo->elastique());
        QTest::mouseMove(texte(*w, false, 5), {10, 5});
        QVERIFY(exo->elastique());
        // Anchored at row 4's left point, x 4095 twips at the line's height.
        QCOMPARE(exo->elastique()->p1(), QPointF(4095, 2408));
        QTest::mouseMove(texte(*w, false, 4), {10, 5});
        QTest::mouseRelease(texte(*w, false, 4), Qt::LeftButton, {}, {10, 5});
        QVERIFY(!exo->elastique());
        QCOMPARE(bil(*w, 4), u"1"_s);
        QCOMPARE(exo->segments().size(), 1);
        QVERIFY(tous_de_couleur(*w, 1));
        // Right to left works too, and a wrong partner counts as a wrong link.
        glisse(texte(*w, false, 5), point(*w, true, 6));
        // le chevreau dragged onto la poule's point: a wrong link.
        QCOMPARE(bil(*w, 6), u"1"_s);
        // Released on nothing, on the same column, or on the pressed item: nothing counted,
        // the press only chose its point as a click does.
        glisse(point(*w, true, 5), exo, {20, 20});
        glisse(texte(*w, true, 5), texte(*w, true, 6));
        glisse(texte(*w, true, 6), texte(*w, true, 6));
        QCOMPARE(bil(*w, 4), u"1"_s);
        QCOMPARE(bil(*w, 6), u"1"_s);
        // The last press chose left 6, as a click would.
        QCOMPARE(point(*w, true, 6)->couleur(), 4);
        QVERIFY(!exo->elastique());
        // A point-to-point and a text-to-text drag link la chèvre and la poule: three links.
        glisse(point(*w, true, 5), point(*w, false, 5));
        glisse(texte(*w, false, 6), texte(*w, true, 6));
        QCOMPARE(bil(*w, 4), u"3"_s);
        QVERIFY(tous_de_couleur(*w, 2));
        const QString choix = e.son(407);
        const QString juste = e.son(405);
        QCOMPARE(e.t.son.joues, (QStringList{choix, juste, choix, e.son(408), choix, choix, choix,
                                             choix, juste, choix, juste}));
    }

    void demo_exercises_play_to_the_end_data()
    {
        QTest::addColumn<QString>("fichier");
        // Every .VEK file in the demo source's EXO folder, one row each.
        const QStringList noms =
            QDir(QStringLiteral(VEK_DEMO_SOURCE) + u"/EXO"_s).entryList({u"*.VEK"_s});
        // At least eight, so a wrong or empty folder fails here.
        QVERIFY(noms.size() >= 8);
        for (const QString& n : noms)
            QTest::newRow(qPrintable(n)) << n;
    }
    void demo_exercises_play_to_the_end()
    {
        QFETCH(QString, fichier);
        Ecole e;
        e.t.g.reponse = e.d.chemin(u"EXO/"_s + fichier);
        const QByteArray octets = e.d.lit(u"EXO/"_s + fichier);
        // Pages are the separator lines; items are the CRLF-ended lines but the title, separators
        // and help lines: "T\r\nabc\r\ndef\r\n-----\r\n" gives 4 − 1 − 1 − 0 = 2.
        const int pages = int(octets.count("\r\n-----\r\n"));
        const int items = int(octets.count("\r\n")) - 1 - pages - int(octets.count("\r\n@"));
        auto w = e.ouvre();
        // The board's model gives the partners: lignes_page holds the page's "left|right" lines.
        const Plateau& p = w->plateau();
        int jouees = 0;
        int liens = 0;
        for (;;) {
            ++jouees;
            // Each left item to a partner, one not yet linked when there is one...
            for (int g = 0; g < 12; ++g) {
                if (!point(*w, true, g)->isVisible())
                    continue;
                // Keeps the first matching right item, then switches to any later one not yet
                // found, so a free partner wins over one already linked.
                int choisi = -1;
                for (int d = 0; d < 12; ++d) {
                    if (!point(*w, false, d)->isVisible() ||
                        !p.lignes_page().contains(p.texte_gauche(g) + u'|' + p.texte_droit(d)))
                        continue;
                    if (choisi < 0 || !p.trouve_droit(d))
                        choisi = d;
                }
                QVERIFY2(choisi >= 0, "a left item without partner");
                presse(point(*w, true, g));
                presse(texte(*w, false, choisi));
                ++liens;
            }
            // ...then any right item still alone.
            for (int d = 0; d < 12 && !p.page_complete(); ++d) {
                // Hidden rows and right items already found are skipped; each remaining one is
                // linked from the right side to its first matching left item.
                if (!point(*w, false, d)->isVisible() || p.trouve_droit(d))
                    continue;
                for (int g = 0; g < 12; ++g)
                    if (point(*w, true, g)->isVisible() &&
                        p.lignes_page().contains(p.texte_gauche(g) + u'|' + p.texte_droit(d))) {
                        presse(texte(*w, false, d));
                        presse(texte(*w, true, g));
                        ++liens;
                        break;
                    }
            }
            QVERIFY(tous_de_couleur(*w, 2));
            // No Suite means the last page.
            if (!vu(*w, u"BTN_Suite"_s))
                break;
            QVERIFY(!vu(*w, u"btn_quitter"_s));
            presse(controle(*w, u"BTN_Suite"_s));
        }
        // Each page played once.
        QCOMPARE(jouees, pages);
        QCOMPARE(bil(*w, 3), QString::number(items));
        QCOMPARE(bil(*w, 4), QString::number(liens));
        QCOMPARE(bil(*w, 6), u"0"_s);
        QVERIFY(!e.t.son.joues.contains(e.son(408)));
        QVERIFY(!e.t.son.joues.contains(e.son(406)));
        QVERIFY(!vu(*w, u"btn_aide"_s));
        QCOMPARE(controle<QPushButton>(*w, u"btn_quitter"_s)->text(), e.t.textes.libelle(12));
        QVERIFY(!controle<QTimer>(*w, u"chrono"_s)->isActive());
        presse(controle(*w, u"btn_quitter"_s));
        const QByteArray ligne = e.d.lit(resultats);
        QCOMPARE(ligne.size(), 82);
        // Offset 55 is past the date, bar, 45-character title and bar (8 + 1 + 45 + 1); the next
        // ten bytes are the items and links fields.
        QCOMPARE(ligne.mid(55, 10), (u"%1|%2|"_s.arg(items, 4).arg(liens, 4)).toLatin1());
    }
};

QTEST_MAIN(TestExercice)
#include "tst_exercice.moc"
