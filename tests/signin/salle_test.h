#pragma once

#include "foundation/cp1252.h"
#include "signin/choix_elv.h"
#include "support/contexte_test.h"
#include "support/deploiement_test.h"
#include "ui/couleurs.h"
#include "ui/etiquette_bouton.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

namespace vek::test {

using namespace Qt::StringLiterals;

// One record of a roster, as the family's programs write it.
inline QByteArray fiche(const QString& nom, const QString& code = {})
{
    return *cp1252::encode(nom.leftJustified(15, u' ') + code.leftJustified(3, u' '));
}

// Types text as the keyboard does, any character included.
inline void tape(QWidget* w, const QString& texte)
{
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// An exercise row as the class lists hold it.
inline QString rangee(const QString& titre, const QString& fichier)
{
    return titre.leftJustified(45, u' ') + fichier;
}

// The screens of other parts of the program open modal from the sign-in screen. This
// keeps which ones opened, and the path handed over at that moment, and closes them.
class FenetresOuvertes final : public QObject {
public:
    explicit FenetresOuvertes(const Globales& g)
        : m_g(g)
    {
        qApp->installEventFilter(this);
    }
    ~FenetresOuvertes() override { qApp->removeEventFilter(this); }

    QStringList vues;
    QStringList reponses;
    // An unexpected exercise picker is closed too, so that a fault cannot hang a test;
    // tests of the picker itself turn this off.
    bool ferme_choix = true;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto* d = qobject_cast<QDialog*>(objet);
        const QString nom = d ? d->objectName() : QString();
        if (nom == QLatin1StringView("exercice") || nom == QLatin1StringView("bilan") ||
            nom == QLatin1StringView("bilanjr") || nom == u"paramètres"_s ||
            (ferme_choix && nom == QLatin1StringView("ouvrir"))) {
            vues << nom;
            reponses << m_g.reponse;
            // done() closes even a dialog whose only way out is its OK button.
            QTimer::singleShot(0, d, [d] { d->done(QDialog::Rejected); });
        }
        return false;
    }

private:
    const Globales& m_g;
};

// A school's disk with its classes, and the sign-in window over it.
struct SalleTest {
    DeploiementTest d{true, true};
    ContexteTest t;
    std::unique_ptr<ChoixElv> w;
    FenetresOuvertes ouvertes{t.g};

    SalleTest() { QDir().mkpath(groupes()); }

    QString groupes(const QString& nom = {}) const { return d.ecole() + u"/_groupes/"_s + nom; }
    void ecrit_groupes(const QString& nom, const QByteArray& octets) const
    {
        QFile f(groupes(nom));
        if (f.open(QIODevice::WriteOnly))
            f.write(octets);
    }
    QByteArray lit_groupes(const QString& nom) const
    {
        QFile f(groupes(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Roster n with pupils at given cells; the other records free.
    void roster(int n, const QList<std::pair<int, Eleve>>& eleves) const
    {
        QByteArray octets(792, ' ');
        for (const auto& [i, e] : eleves)
            octets.replace(i * 18, 18, fiche(e.nom, e.code));
        ecrit_groupes(nom_roster(n), octets);
    }
    static QString nom_roster(int n)
    {
        return u"GROUPE"_s + QString::number(n).rightJustified(2, u'0') + u".DAT"_s;
    }
    QByteArray record(int n, int i) const { return lit_groupes(nom_roster(n)).mid(i * 18, 18); }

    // Starts the window as the program does, without the welcome window.
    bool demarre()
    {
        w = std::make_unique<ChoixElv>(t.ctx);
        return w->demarre(d.programme());
    }
    bool ouvre()
    {
        if (!demarre())
            return false;
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }

    ui::EtiquetteBouton* nom(int i) const
    {
        return w->findChild<ui::EtiquetteBouton*>(u"btn_nom(%1)"_s.arg(i));
    }
    QLineEdit* saisie() const { return w->findChild<QLineEdit*>(u"saisie_nom"_s); }
    template <typename T = QWidget> T* controle(const QString& nom) const
    {
        return w->findChild<T*>(nom);
    }
    QColor fond(int i) const { return nom(i)->palette().color(QPalette::Window); }
    QColor encre(int i) const { return nom(i)->palette().color(QPalette::WindowText); }
    bool couleurs(int i, int fond_console, int encre_console) const
    {
        return fond(i) == ui::couleur_console(fond_console) &&
               encre(i) == ui::couleur_console(encre_console);
    }
    void clic(int i, Qt::MouseButton b = Qt::LeftButton) const { QTest::mouseClick(nom(i), b); }
    void touche(Qt::Key k) const
    {
        QWidget* cible = saisie()->isVisible() ? static_cast<QWidget*>(saisie()) : w.get();
        QTest::keyClick(cible, k);
    }
};

} // namespace vek::test
