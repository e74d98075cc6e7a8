#pragma once

#include "foundation/seams.h"

#include <memory>

class QSoundEffect;

namespace vek {
class TableLibelles;
}

// The program's own side effects: real message boxes, sound, desktop and screen.
namespace vek::ui {

class DialoguesQt final : public Dialogues {
public:
    DialoguesQt(const TableLibelles& textes, const Ecran& ecran);
    Reponse message(const QString& texte, const QString& titre, Icone icone,
                    Boutons boutons) override;
    Reponse question_prudente(const QString& texte, const QString& titre) override;
    QString saisie(const QString& question, int longueur_max, bool masque) override;
    QString fichier_a_ecrire(const QString& titre, const QString& propose,
                             const QString& filtre) override;
    int choix(const QString& texte, const QString& titre, const QStringList& boutons) override;

private:
    const TableLibelles& m_textes;
    const Ecran& m_ecran;
};

class SonQt final : public Son {
public:
    SonQt();
    ~SonQt() override;
    void joue(const QString& fichier) override;

private:
    std::unique_ptr<QSoundEffect> m_effet;
};

// The desktop's associations through xdg-utils: a program is associated when xdg-mime
// names a default application for the file's type.
class BureauXdg final : public Bureau {
public:
    bool programme_associe(const QString& fichier) const override;
    bool lance(const QString& fichier_type, const QString& cible) override;
};

// Qt's print dialog: the desktop's printers and "print to a PDF file". The document is laid
// out after the dialog, on the paper and within the margins the chosen printer has.
class ImprimanteQt final : public Imprimante {
public:
    IssueImpression imprime(const DocumentImprime& document) override;
};

class EcranQt final : public Ecran {
public:
    QSizeF taille() const override;
};

} // namespace vek::ui
