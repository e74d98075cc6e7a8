#pragma once

#include <QDate>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The side effects that tests must control. Each has a real implementation for the program
// and a scripted one for the tests; screens reach them through one Contexte.
namespace vek {

enum class Icone { Aucune, Information, Question, Attention, Erreur };
enum class Boutons { Ok, OkAnnuler, OuiNon, OuiNonAnnuler };
enum class Reponse { Ok, Annuler, Oui, Non };

class Dialogues {
public:
    virtual ~Dialogues() = default;
    virtual Reponse message(const QString& texte, const QString& titre, Icone icone,
                            Boutons boutons) = 0;
    // A Yes/No question whose Yes loses something (a pupil's links, the program on this PC):
    // No is the default, so a stray Enter or Space, which keyboard players press all the
    // time, keeps what is there. Seen by tests as a Yes/No message.
    virtual Reponse question_prudente(const QString& texte, const QString& titre)
    {
        return message(texte, titre, Icone::Question, Boutons::OuiNon);
    }
    // The input box: the answer without surrounding spaces, or "" for Cancel.
    virtual QString saisie(const QString& question, int longueur_max, bool masque) = 0;
    // The desktop's box that chooses where to save a file: the path chosen, or "" for
    // Cancel. propose: the folder and name offered; filtre: "CSV files (*.csv)".
    virtual QString fichier_a_ecrire(const QString& titre, const QString& propose,
                                     const QString& filtre)
    {
        Q_UNUSED(titre);
        Q_UNUSED(propose);
        Q_UNUSED(filtre);
        return {};
    }
    // A question answered by one of several buttons, the first one the default: the index
    // of the chosen one, or -1 for Cancel (a button of its own, and Esc).
    virtual int choix(const QString& texte, const QString& titre, const QStringList& boutons) = 0;
};

class Son {
public:
    virtual ~Son() = default;
    // Plays a wave file without waiting; a new sound cuts the one playing.
    virtual void joue(const QString& fichier) = 0;
};

class Bureau {
public:
    virtual ~Bureau() = default;
    // Whether the desktop associates a program with files of this kind.
    virtual bool programme_associe(const QString& fichier) const = 0;
    // Starts the associated program on a file or an address, without waiting.
    virtual bool lance(const QString& fichier_type, const QString& cible) = 0;
};

class Horloge {
public:
    virtual ~Horloge() = default;
    virtual QDate aujourdhui() const = 0;
    virtual double secondes_minuit() const = 0;
};

// Numbers uniform in [0, 1). Seeding mixes the time into the current state: seeding twice
// with the same time does not restart the sequence.
class Hasard {
public:
    virtual ~Hasard() = default;
    virtual void amorce(double temps) = 0;
    virtual double tire() = 0;
};

struct DocumentImprime;

enum class IssueImpression {
    Imprime, // the printer or the PDF file took every page
    Annule,  // the teacher closed the print dialog
    Echec,   // the printer or the file refused the document
};

// The print dialog: any printer the desktop knows, or a PDF file, and the printing there of
// a document that vek lays out itself (impression/).
class Imprimante {
public:
    virtual ~Imprimante() = default;
    virtual IssueImpression imprime(const DocumentImprime& document) = 0;
};

class Ecran {
public:
    virtual ~Ecran() = default;
    // The screen size in twips.
    virtual QSizeF taille() const = 0;
};

} // namespace vek
