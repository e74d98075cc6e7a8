#pragma once

#include "foundation/contexte.h"
#include "foundation/generateur_hasard.h"
#include "impression/document_imprime.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <deque>
#include <functional>

namespace vek::test {

// Answers message boxes and input boxes from a script, and keeps what was asked.
class DialoguesScript final : public Dialogues {
public:
    struct Question {
        QString texte;
        QString titre;
        Icone icone;
        Boutons boutons;
    };
    struct Demande {
        QString question;
        int longueur_max;
        bool masque;
    };

    Reponse message(const QString& texte, const QString& titre, Icone icone,
                    Boutons boutons) override;
    QString saisie(const QString& question, int longueur_max, bool masque) override;
    QString fichier_a_ecrire(const QString& titre, const QString& propose,
                             const QString& filtre) override;
    int choix(const QString& texte, const QString& titre, const QStringList& boutons) override;

    struct Choix {
        QString texte;
        QString titre;
        QStringList boutons;
    };

    // Answers in order; a box with no answer left takes No, Cancel or OK and is counted.
    QList<Reponse> reponses;
    QStringList saisies;
    QList<int> choisis; // the buttons chosen, by index; -1 for Cancel
    QList<Question> questions;
    QList<Demande> demandes;
    // Paths chosen in the save box, in order; none left is Cancel. Each box's offer is kept.
    QStringList fichiers;
    QStringList fichiers_proposes;
    QList<Choix> choix_poses;
    int imprevus = 0;
};

class SonScript final : public Son {
public:
    void joue(const QString& fichier) override { joues.append(fichier); }
    QStringList joues;
};

class BureauScript final : public Bureau {
public:
    bool programme_associe(const QString&) const override { return associe; }
    bool lance(const QString& fichier_type, const QString& cible) override
    {
        lances.append({fichier_type, cible});
        return reussit;
    }
    bool associe = true;
    bool reussit = true;
    QList<QPair<QString, QString>> lances;
};

class HorlogeFixe final : public Horloge {
public:
    QDate aujourdhui() const override { return date; }
    double secondes_minuit() const override { return secondes; }
    QDate date{2009, 3, 25};
    double secondes = 36000.5;
};

// Draws from a list when one is given, otherwise from a generator of fixed state.
class HasardScript final : public Hasard {
public:
    void amorce(double temps) override
    {
        ++amorces;
        generateur.amorce(temps);
    }
    double tire() override
    {
        if (!tirages.empty()) {
            const double r = tirages.front();
            tirages.pop_front();
            return r;
        }
        return generateur.tire();
    }
    std::deque<double> tirages;
    GenerateurHasard generateur{42};
    int amorces = 0;
};

// Takes every document it is asked to print; writes it to pdf when given, as a teacher who
// chose a PDF file in the print dialog.
class ImprimanteScript final : public Imprimante {
public:
    IssueImpression imprime(const DocumentImprime& document) override;

    // The answers of the print dialog in order; issue once they are used up.
    QList<IssueImpression> issues;
    IssueImpression issue = IssueImpression::Imprime;
    QString pdf;
    QList<DocumentImprime> documents;
    QStringList pdfs;              // each file written, in order
    std::function<void()> pendant; // runs while the dialog is up
};

class EcranFixe final : public Ecran {
public:
    QSizeF taille() const override { return taille_twips; }
    QSizeF taille_twips{15360, 11520}; // 1024 x 768 pixels
};

// Everything a screen needs, with every side effect scripted.
struct ContexteTest {
    Globales g;
    TableLibelles textes;
    DialoguesScript dialogues;
    SonScript son;
    BureauScript bureau;
    HorlogeFixe horloge;
    HasardScript hasard;
    EcranFixe ecran;
    ImprimanteScript imprimante;
    Contexte ctx{g, textes, dialogues, son, bureau, horloge, hasard, ecran, imprimante};

    // The demo deployment's own text tables.
    void charge_textes_demo();
};

} // namespace vek::test
