#include "editor/editeur.h"
#include "foundation/demarrage.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

QString indice(const QString& nom, int i)
{
    return nom + u'(' + QString::number(i) + u')';
}

// The editor opened on a new exercise of the demo deployment, as the class settings open it.
struct Editeur_ {
    test::DeploiementTest d{true, true};
    test::ContexteTest t;
    std::unique_ptr<Editeur> w;

    Editeur_()
    {
        if (demarre(t.g, t.textes, d.programme()) != EchecDemarrage::Aucun)
            qFatal("the test deployment does not start");
        w = std::make_unique<Editeur>(t.ctx);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qFatal("the editor does not show");
        QApplication::setActiveWindow(w.get());
    }

    template <typename T = QWidget> T* c(const QString& nom) const
    {
        auto* x = w->findChild<T*>(nom);
        if (!x)
            qWarning("no control %s", qPrintable(nom));
        return x;
    }
    QLineEdit* gauche(int i) const { return c<QLineEdit>(indice(u"saisie_gauche"_s, i)); }
    QLineEdit* droite(int i) const { return c<QLineEdit>(indice(u"saisie_droite"_s, i)); }
    QLineEdit* titre() const { return c<QLineEdit>(u"Saisie_titre"_s); }
    QLineEdit* consigne() const { return c<QLineEdit>(u"saisie_consigne"_s); }
    QPlainTextEdit* aide() const { return c<QPlainTextEdit>(u"saisie_aide"_s); }
    QAction* action(const QString& nom) const { return c<QAction>(nom); }

    // Opens the Edit menu, which works out its states, and reads them.
    QString etats()
    {
        emit c<QMenu>(u"M_Edition"_s)->aboutToShow();
        QString e;
        for (const QString& n : {u"btn_couper"_s, u"btn_copier"_s, u"btn_coller"_s})
            e += action(n)->isEnabled() ? u'1' : u'0';
        return e;
    }
    // Chooses an item of the Edit menu as the teacher does: the menu opens first.
    void edition(const QString& article)
    {
        etats();
        QAction* a = action(article);
        QVERIFY2(a->isEnabled(), qPrintable(article));
        a->trigger();
    }
    void rangee(int i, const QString& g, const QString& dr)
    {
        gauche(i)->setText(g);
        droite(i)->setText(dr);
    }
    QString rangee(int i) const { return gauche(i)->text() + u'=' + droite(i)->text(); }
    void page_suivante() { QTest::mouseClick(c(u"btn_pageSuivante"_s), Qt::LeftButton); }
    void page_precedente() { QTest::mouseClick(c(u"btn_pagePrécédente"_s), Qt::LeftButton); }
    // Goes to page p from page 1, storing each page on the way.
    void va_page(int p)
    {
        for (int i = 1; i < p; ++i)
            page_suivante();
    }
    // The first row's left item of each page 1..10 of the store, "-" when empty.
    QString premieres() const
    {
        QStringList vus;
        for (int p = 1; p <= 10; ++p) {
            const QString e = w->lignes_pages().ligne(1, p);
            vus.append(e.isEmpty() ? u"-"_s : e.section(u'|', 0, 0));
        }
        return vus.join(u' ');
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
};

} // namespace

// The editor's Edit menu, special characters, help panel and keys, on the real window.
class TestEditeurEdition final : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        QGuiApplication::clipboard()->clear();
    }

    void edit_states_are_worked_out_when_the_menu_opens()
    {
        Editeur_ e;
        // All enabled until the menu first opens.
        QVERIFY(e.action(u"btn_couper"_s)->isEnabled());
        QVERIFY(e.action(u"btn_coller"_s)->isEnabled());
        e.titre()->setFocus();
        QCOMPARE(e.etats(), u"000"_s);
        QGuiApplication::clipboard()->setText(u"x"_s);
        QCOMPARE(e.etats(), u"001"_s);
        // A selection in the help box alone does not count.
        e.aide()->setPlainText(u"aide"_s);
        e.aide()->selectAll();
        e.aide()->setFocus();
        QCOMPARE(e.etats(), u"001"_s);
        // The selection made in the title counts even with the focus moved to the instruction
        // by a click, although the title no longer shows it.
        e.titre()->setText(u"Les animaux"_s);
        QTest::mouseClick(e.titre(), Qt::LeftButton);
        QCOMPARE(e.focus(), e.titre());
        QTest::keyClick(e.titre(), Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(e.titre(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(e.titre()->selectedText(), u"Les"_s);
        QTest::mouseClick(e.consigne(), Qt::LeftButton);
        QCOMPARE(e.focus(), e.consigne());
        QVERIFY(!e.titre()->hasSelectedText());
        QCOMPARE(e.etats(), u"111"_s);
        // Copy takes the focused box's selection, here none: the clipboard is left empty.
        e.action(u"btn_copier"_s)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        // The focus on a page button: no text box, no paste.
        e.c(u"btn_pageSuivante"_s)->setFocus();
        QGuiApplication::clipboard()->setText(u"x"_s);
        QCOMPARE(e.etats(), u"110"_s);
    }

    void cut_copy_and_paste_text_through_the_system_clipboard()
    {
        Editeur_ e;
        e.rangee(0, u"le chat"_s, u"the cat"_s);
        e.gauche(0)->setFocus();
        e.gauche(0)->setSelection(3, 4);
        e.edition(u"btn_couper"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"chat"_s);
        QCOMPARE(e.gauche(0)->text(), u"le "_s);
        e.droite(0)->setFocus();
        e.droite(0)->setCursorPosition(3);
        e.edition(u"btn_coller"_s);
        QCOMPARE(e.droite(0)->text(), u"thechat cat"_s);
        // Lines pasted into the title join with spaces; the help box keeps them.
        QGuiApplication::clipboard()->setText(u"un\r\ndeux\r\n"_s);
        e.titre()->setFocus();
        e.edition(u"btn_coller"_s);
        QCOMPARE(e.titre()->text(), u"un deux"_s);
        e.aide()->setFocus();
        e.edition(u"btn_coller"_s);
        QCOMPARE(e.aide()->toPlainText(), u"un\ndeux\n"_s);
        // With a selection in the title, Copy takes the help box's own lines.
        e.titre()->selectAll();
        e.aide()->selectAll();
        e.edition(u"btn_copier"_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"un\ndeux\n"_s);
        // Paste with an empty clipboard takes the selection away.
        QGuiApplication::clipboard()->setText(QString());
        e.titre()->setFocus();
        e.titre()->setSelection(0, 3);
        QTest::keyClick(e.titre(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.titre()->text(), u"deux"_s);
    }

    void the_shortcuts_run_the_commands_with_the_last_states()
    {
        Editeur_ e;
        e.rangee(0, u"chien"_s, QString());
        e.gauche(0)->setFocus();
        e.gauche(0)->selectAll();
        QTest::keyClick(e.gauche(0), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"chien"_s);
        // Pairs pasted with Ctrl+V, as with the menu.
        QGuiApplication::clipboard()->setText(u"a\tb\nc\td\n"_s);
        e.droite(0)->setFocus();
        QTest::keyClick(e.droite(0), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.rangee(0), u"a=b"_s);
        QCOMPARE(e.rangee(1), u"c=d"_s);
        // Items disabled at the last opening leave the keys to the box itself.
        e.gauche(1)->deselect();
        QCOMPARE(e.etats(), u"001"_s);
        e.gauche(1)->setFocus();
        e.gauche(1)->selectAll();
        QTest::keyClick(e.gauche(1), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"c"_s);
    }

    void thirty_pairs_pasted_from_row_11_of_page_1()
    {
        Editeur_ e;
        QStringList lignes;
        for (int i = 1; i <= 30; ++i)
            lignes.append(u"mot %1\tword %1"_s.arg(i));
        QGuiApplication::clipboard()->setText(lignes.join(u"\r\n"_s) + u"\r\n"_s);
        e.rangee(0, u"garde"_s, u"kept"_s);
        e.gauche(10)->setFocus();
        e.edition(u"btn_coller"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 0);
        QCOMPARE(e.rangee(0), u"garde=kept"_s);
        QCOMPARE(e.rangee(10), u"mot 1=word 1"_s);
        QCOMPARE(e.rangee(11), u"mot 2=word 2"_s);
        QCOMPARE(e.w->page_editeur(), 1);
        e.page_suivante();
        QCOMPARE(e.rangee(0), u"mot 3=word 3"_s);
        QCOMPARE(e.rangee(11), u"mot 14=word 14"_s);
        e.page_suivante();
        QCOMPARE(e.rangee(0), u"mot 15=word 15"_s);
        QCOMPARE(e.rangee(11), u"mot 26=word 26"_s);
        e.page_suivante();
        QCOMPARE(e.rangee(3), u"mot 30=word 30"_s);
        QCOMPARE(e.rangee(4), u"="_s);
        QCOMPARE(e.premieres(), u"garde mot 3 mot 15 mot 27 - - - - - -"_s);
    }

    void pairs_stop_at_page_10_and_the_teacher_is_told()
    {
        Editeur_ e;
        e.va_page(9);
        QStringList lignes;
        for (int i = 1; i <= 30; ++i)
            lignes.append(u"g%1;d%1"_s.arg(i));
        lignes.append(u"seul;"_s);
        QGuiApplication::clipboard()->setText(lignes.join(u'\n'));
        e.gauche(0)->setFocus();
        e.edition(u"btn_coller"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        const QString message = e.t.dialogues.questions[0].texte;
        QVERIFY2(message.contains(e.t.textes.libelle(926) + u" 6"_s), qPrintable(message));
        QVERIFY2(message.contains(e.t.textes.libelle(927) + u" 1"_s), qPrintable(message));
        QCOMPARE(e.w->lignes_pages().ligne(12, 10), u"g24|d24"_s);
        for (int r = 0; r <= 12; ++r)
            QVERIFY(e.w->lignes_pages().ligne(r, 11).isEmpty());
    }

    void a_paste_with_a_character_the_file_cannot_hold_changes_nothing()
    {
        Editeur_ e;
        e.rangee(3, u"avant"_s, u"before"_s);
        e.page_suivante();
        e.rangee(0, u"page 2"_s, u"gardée"_s);
        e.page_precedente();
        const PagesEditeur avant = e.w->lignes_pages();
        QStringList lignes;
        for (int i = 1; i <= 20; ++i)
            lignes.append(u"g%1\td%1"_s.arg(i));
        lignes.append(u"oméga\tΩ"_s);
        QGuiApplication::clipboard()->setText(lignes.join(u'\n'));
        e.gauche(3)->setFocus();
        e.edition(u"btn_coller"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QCOMPARE(e.t.dialogues.questions[0].texte, e.t.textes.libelle(925) + u" Ω"_s);
        QCOMPARE(e.t.dialogues.questions[0].icone, Icone::Attention);
        QCOMPARE(e.rangee(3), u"avant=before"_s);
        QCOMPARE(e.rangee(4), u"="_s);
        for (int p = 1; p <= 12; ++p)
            for (int r = 0; r <= 12; ++r)
                QCOMPARE(e.w->lignes_pages().ligne(r, p), avant.ligne(r, p));
        // Plain text into the title: refused too.
        QGuiApplication::clipboard()->setText(u"α"_s);
        e.titre()->setFocus();
        e.edition(u"btn_coller"_s);
        QCOMPARE(e.t.dialogues.questions.size(), 2);
        QCOMPARE(e.titre()->text(), QString());
    }

    void copy_page_3_then_paste_it_on_page_5()
    {
        Editeur_ e;
        for (int p = 1; p <= 10; ++p) {
            e.rangee(0, u"p%1"_s.arg(p), u"x"_s);
            if (p < 10)
                e.page_suivante();
        }
        for (int p = 10; p > 3; --p)
            e.page_precedente();
        e.edition(u"btn_copierPage"_s);
        e.page_suivante();
        e.page_suivante();
        e.edition(u"btn_collerPage"_s);
        QCOMPARE(e.w->page_editeur(), 5);
        QCOMPARE(e.c<QLabel>(u"Etiqu_page"_s)->text(), u"5"_s);
        QCOMPARE(e.rangee(0), u"p3=x"_s);
        QCOMPARE(e.premieres(), u"p1 p2 p3 p4 p3 p5 p6 p7 p8 p9"_s);
    }

    void cut_page_1_of_a_three_page_exercise()
    {
        Editeur_ e;
        for (int p = 1; p <= 3; ++p) {
            e.rangee(0, u"p%1"_s.arg(p), u"x"_s);
            e.rangee(1, u"q%1"_s.arg(p), u"y"_s);
            if (p < 3)
                e.page_suivante();
        }
        e.page_precedente();
        e.page_precedente();
        // Typed on the page shown and not yet stored: the command stores it first.
        e.rangee(2, u"tapé"_s, u"typed"_s);
        e.edition(u"btn_couperPage"_s);
        QCOMPARE(e.w->page_editeur(), 1);
        QCOMPARE(e.rangee(0), u"p2=x"_s);
        QCOMPARE(e.rangee(2), u"="_s);
        QCOMPARE(e.premieres(), u"p2 p3 - - - - - - - -"_s);
        QCOMPARE(e.w->lignes_pages().ligne(3, 12), u"tapé|typed"_s);
        QVERIFY(!e.c(u"btn_pagePrécédente"_s)->isEnabled());
        // The page clipboard survives New, and pastes as often as wanted.
        e.t.dialogues.reponses = {Reponse::Oui};
        emit e.c<QMenu>(u"Menu_Fichier"_s)->aboutToShow();
        e.action(u"btn_Nouveau"_s)->trigger();
        e.edition(u"btn_collerPage"_s);
        e.edition(u"btn_collerPage"_s);
        QCOMPARE(e.premieres(), u"p1 p1 - - - - - - - -"_s);
        QCOMPARE(e.rangee(2), u"tapé=typed"_s);
    }

    void keyboards_show_their_buttons_and_insert_at_the_caret()
    {
        Editeur_ e;
        auto visibles = [&e] {
            QString v;
            for (int i = 0; i < 12; ++i) {
                // A button shown without its frame, or the reverse, shows as "!".
                const bool b = e.c(indice(u"btn_car"_s, i))->isVisible();
                if (b != e.c(indice(u"cadre_car"_s, i))->isVisible())
                    v += u'!';
                else
                    v += b ? u'1' : u'0';
            }
            return v;
        };
        e.action(u"btn_espagnol"_s)->trigger();
        QVERIFY(e.action(u"btn_espagnol"_s)->isChecked());
        QCOMPARE(visibles(), u"011111110000"_s);
        e.action(u"btn_français"_s)->trigger();
        QCOMPARE(visibles(), u"011111111111"_s);
        e.action(u"btn_espagnol"_s)->trigger();
        QCOMPARE(visibles(), u"000000001111"_s);
        e.action(u"btn_espagnol"_s)->trigger();
        e.rangee(5, u"el niño"_s, u"the boy"_s);
        e.droite(5)->setFocus();
        e.droite(5)->setCursorPosition(3);
        QTest::mouseClick(e.c(indice(u"btn_car"_s, 3)), Qt::LeftButton);
        QCOMPARE(e.droite(5)->text(), u"theñ boy"_s);
        QCOMPARE(e.focus(), e.droite(5));
        // The keyboards stay through New.
        emit e.c<QMenu>(u"Menu_Fichier"_s)->aboutToShow();
        e.action(u"btn_Nouveau"_s)->trigger();
        QCOMPARE(visibles(), u"011111111111"_s);
    }

    void up_and_down_move_through_the_focus_order()
    {
        Editeur_ e;
        e.titre()->setFocus();
        const QStringList ordre = {u"Saisie_titre"_s, u"saisie_consigne"_s, u"saisie_gauche(0)"_s,
                                   u"saisie_droite(0)"_s, u"saisie_gauche(1)"_s};
        for (qsizetype i = 1; i < ordre.size(); ++i) {
            QTest::keyClick(e.focus(), Qt::Key_Down);
            QCOMPARE(e.focus()->objectName(), ordre[i]);
        }
        for (qsizetype i = ordre.size() - 2; i >= 0; --i) {
            QTest::keyClick(e.focus(), Qt::Key_Up);
            QCOMPARE(e.focus()->objectName(), ordre[i]);
        }
        // From the last right item the panel leaves in sight to the help box (shown), and
        // on: the help box's own lines do not keep the arrow.
        QTest::mouseClick(e.c(u"Coche_aide"_s), Qt::LeftButton);
        QVERIFY(e.c(u"support_aide"_s)->isVisible());
        e.droite(5)->setFocus();
        QTest::keyClick(e.focus(), Qt::Key_Down);
        QCOMPARE(e.focus(), e.aide());
        e.aide()->setPlainText(u"un\ndeux"_s);
        QTest::keyClick(e.focus(), Qt::Key_Down);
        QCOMPARE(e.focus()->objectName(), u"Coche_aide"_s);
        QTest::keyClick(e.focus(), Qt::Key_Up);
        QCOMPARE(e.focus(), e.aide());
        QTest::keyClick(e.focus(), Qt::Key_Up);
        QCOMPARE(e.focus(), e.droite(5));
    }

    // The teacher starts typing at once: the words go to the title, and a blank typed does
    // not press a page button.
    void typing_starts_in_the_title()
    {
        Editeur_ e;
        QCOMPARE(e.focus(), e.titre());
        QTest::keyClicks(e.focus(), u"Les fetes de l annee"_s);
        QCOMPARE(e.titre()->text(), u"Les fetes de l annee"_s);
        QCOMPARE(e.w->page_editeur(), 1);

        // Also when an exercise is opened for editing.
        e.t.g.reponse = u"1"_s + e.d.chemin(u"EXO/ANIMAUX.VEK"_s);
        Editeur edition(e.t.ctx);
        edition.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edition));
        QApplication::setActiveWindow(&edition);
        QCOMPARE(e.focus(), edition.findChild<QWidget*>(u"Saisie_titre"_s));
    }

    // The help panel covers the lower six rows: Tab and Down do not go into boxes the teacher
    // cannot see (a Tab selects the whole box, so typing there replaced a hidden item).
    void the_rows_under_the_help_panel_are_passed_over()
    {
        Editeur_ e;
        e.rangee(6, u"orange"_s, u"orange"_s);
        QTest::mouseClick(e.c(u"Coche_aide"_s), Qt::LeftButton);
        QVERIFY(e.c(u"support_aide"_s)->isVisible());
        e.droite(5)->setFocus();
        QTest::keyClick(e.focus(), Qt::Key_Tab);
        QCOMPARE(e.focus(), e.aide());
        QTest::keyClick(e.focus(), Qt::Key_Up);
        QCOMPARE(e.focus(), e.droite(5));
        QTest::keyClick(e.focus(), Qt::Key_Down);
        QCOMPARE(e.focus(), e.aide());
        QTest::keyClicks(e.focus(), u"aide"_s);
        QCOMPARE(e.gauche(6)->text(), u"orange"_s);
        QCOMPARE(e.aide()->toPlainText(), u"aide"_s);
        // Hidden again: the rows are back in the order.
        QTest::mouseClick(e.c(u"Coche_aide"_s), Qt::LeftButton);
        e.droite(5)->setFocus();
        QTest::keyClick(e.focus(), Qt::Key_Tab);
        QCOMPARE(e.focus(), e.gauche(6));
    }

    void escape_asks_before_losing_typed_work()
    {
        Editeur_ e;
        e.titre()->setText(u"Pas enregistré"_s);
        e.rangee(0, u"a"_s, u"b"_s);
        QSignalSpy fini(e.w.get(), &QDialog::finished);
        e.t.dialogues.reponses = {Reponse::Annuler};
        QTest::keyClick(e.gauche(0), Qt::Key_Escape);
        QCOMPARE(e.t.dialogues.questions.size(), 1);
        QCOMPARE(e.t.dialogues.questions[0].texte, e.t.textes.libelle(341));
        QCOMPARE(fini.size(), 0);
        QCOMPARE(e.gauche(0)->text(), u"a"_s);
        e.t.dialogues.reponses = {Reponse::Oui};
        QTest::keyClick(e.gauche(0), Qt::Key_Escape);
        QCOMPARE(fini.size(), 1);
        QVERIFY(!e.w->isVisible());

        // Nothing typed: Esc closes at once, as before.
        Editeur_ f;
        QSignalSpy fermee(f.w.get(), &QDialog::finished);
        QTest::keyClick(f.titre(), Qt::Key_Escape);
        QCOMPARE(fermee.size(), 1);
        QVERIFY(f.t.dialogues.questions.isEmpty());
    }
};

QTEST_MAIN(TestEditeurEdition)
#include "tst_editeur_edition.moc"
