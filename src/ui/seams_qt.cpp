/*
 * Qt and desktop implementations of the program's seams: message boxes, the input box, the save
 * dialog, button choices, sounds, opening files through the desktop, printing and screen size.
 * Each dialog is built on the stack and parented to the active window. Each one runs modal and
 * lives only for its call. Sizes and places go through the twips scale.
 */
#include "ui/seams_qt.h"

#include "impression/rendu.h"
#include "ui/boite_saisie.h"
#include "ui/echelle.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vek::ui {

// Only references are kept, so the label table and the screen must outlive this object.
DialoguesQt::DialoguesQt(const TableLibelles& textes, const Ecran& ecran)
    : m_textes(textes)
    , m_ecran(ecran)
{
}

namespace {

Reponse boite_message(const QString& texte, const QString& titre, Icone icone, Boutons boutons,
                      bool non_par_defaut)
{
    // The active window is the parent, so the box opens over it. It is null when no window is
    // active.
    QMessageBox boite(QApplication::activeWindow());
    boite.setWindowTitle(titre);
    // Messages carry file names and texts from the tables, never markup.
    boite.setTextFormat(Qt::PlainText);
    boite.setText(texte);
    switch (icone) {
    case Icone::Aucune: boite.setIcon(QMessageBox::NoIcon); break;
    case Icone::Information: boite.setIcon(QMessageBox::Information); break;
    case Icone::Question: boite.setIcon(QMessageBox::Question); break;
    case Icone::Attention: boite.setIcon(QMessageBox::Warning); break;
    case Icone::Erreur: boite.setIcon(QMessageBox::Critical); break;
    }
    switch (boutons) {
    case Boutons::Ok: boite.setStandardButtons(QMessageBox::Ok); break;
    case Boutons::OkAnnuler: boite.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Boutons::OuiNon: boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Boutons::OuiNonAnnuler:
        boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // No is the default, so pressing Enter does not confirm the question.
    if (non_par_defaut)
        boite.setDefaultButton(QMessageBox::No);
    // Any other result, Cancel included, maps to Annuler.
    switch (boite.exec()) {
    case QMessageBox::Ok: return Reponse::Ok;
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    default: return Reponse::Annuler;
    }
}

} // namespace

Reponse DialoguesQt::message(const QString& texte, const QString& titre, Icone icone,
                             Boutons boutons)
{
    return boite_message(texte, titre, icone, boutons, false);
}

Reponse DialoguesQt::question_prudente(const QString& texte, const QString& titre)
{
    return boite_message(texte, titre, Icone::Question, Boutons::OuiNon, true);
}

QString DialoguesQt::saisie(const QString& question, int longueur_max, bool masque)
{
    // A new box for each question.
    BoiteSaisie boite(m_textes, m_ecran, QApplication::activeWindow());
    return boite.demande(question, longueur_max, masque);
}

QString DialoguesQt::fichier_a_ecrire(const QString& titre, const QString& propose,
                                      const QString& filtre)
{
    const QFileInfo offre(propose);
    // Opens in the folder of the proposed path with its file name selected. For example,
    // "/x/classe.txt" opens /x with classe.txt chosen and "txt" as the default suffix.
    QFileDialog boite(QApplication::activeWindow(), titre, offre.absolutePath(), filtre);
    boite.setAcceptMode(QFileDialog::AcceptSave);
    boite.setFileMode(QFileDialog::AnyFile);
    // A name typed without the extension of the filter gets it.
    if (!offre.suffix().isEmpty())
        boite.setDefaultSuffix(offre.suffix());
    boite.selectFile(offre.fileName());
    // "" when the dialog is cancelled or returns no file.
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return {};
    return boite.selectedFiles().first();
}

int DialoguesQt::choix(const QString& texte, const QString& titre, const QStringList& boutons)
{
    QMessageBox boite(QApplication::activeWindow());
    boite.setWindowTitle(titre);
    boite.setTextFormat(Qt::PlainText);
    boite.setText(texte);
    boite.setIcon(QMessageBox::Question);
    QList<QAbstractButton*> ordre;
    for (const QString& b : boutons) {
        // Added in the caller's order, so a button's index in ordre is its index in boutons.
        QPushButton* bouton = boite.addButton(b, QMessageBox::AcceptRole);
        bouton->setAccessibleName(b);
        ordre.append(bouton);
    }
    boite.addButton(QMessageBox::Cancel);
    if (!ordre.isEmpty())
        boite.setDefaultButton(qobject_cast<QPushButton*>(ordre.front()));
    boite.setEscapeButton(QMessageBox::Cancel);
    boite.exec();
    // Cancel, Escape or closing the box leave clickedButton outside ordre, so indexOf gives -1.
    return int(ordre.indexOf(boite.clickedButton()));
}

SonQt::SonQt() = default;
SonQt::~SonQt() = default;

void SonQt::joue(const QString& fichier)
{
    // Created on first use and reused. stop() cuts a sound still playing before the source
    // changes.
    if (!m_effet)
        m_effet = std::make_unique<QSoundEffect>();
    m_effet->stop();
    m_effet->setSource(QUrl::fromLocalFile(fichier));
    m_effet->play();
}

bool BureauXdg::programme_associe(const QString& fichier) const
{
    // Without xdg-mime no default program can be found, so this returns false.
    const QString xdg_mime = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (xdg_mime.isEmpty())
        return false;
    const QString type = QMimeDatabase().mimeTypeForFile(fichier).name();
    QProcess p;
    p.start(xdg_mime, {u"query"_s, u"default"_s, type});
    // Waits up to 5 seconds. On a timeout the process is killed and waited for, so it does not
    // linger.
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    // Counts only an exit code of 0 with a non-empty answer; a type with no default program prints
    // nothing.
    return p.exitCode() == 0 && !p.readAllStandardOutput().trimmed().isEmpty();
}

bool BureauXdg::lance(const QString&, const QString& cible)
{
    // The target goes to the desktop as one URL: no shell ever parses it.
    const QUrl url = QFileInfo(cible).isAbsolute() ? QUrl::fromLocalFile(cible) : QUrl(cible);
    return QDesktopServices::openUrl(url);
}

namespace {

// A file name made of a document's title: what a file system refuses becomes "_".
QString nom_de_fichier(const QString& titre)
{
    QString nom;
    for (const QChar c : titre.left(80))
        nom += c.isPrint() && !QStringView(u"/\\:*?\"<>|").contains(c) ? c : u'_';
    nom = nom.trimmed();
    return (nom.isEmpty() ? u"vek"_s : nom) + u".pdf"_s;
}

} // namespace

IssueImpression ImprimanteQt::imprime(const DocumentImprime& document)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(document.titre);
    imprimante.setCreator(u"vek"_s);
    imprimante.setPageOrientation(document.paysage ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait);
    // Without any printer the dialog offers a PDF file alone: it gets a name in the
    // documents folder rather than a bare folder.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // When the documents folder is missing, the file goes in the home folder.
        if (!QFileInfo(dossier).isDir())
            dossier = QDir::homePath();
        imprimante.setOutputFileName(QDir(dossier).filePath(nom_de_fichier(document.titre)));
    }
    QPrintDialog boite(&imprimante, QApplication::activeWindow());
    boite.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                     QAbstractPrintDialog::PrintShowPageSize |
                     QAbstractPrintDialog::PrintCollateCopies);
    if (boite.exec() != QDialog::Accepted)
        return IssueImpression::Annule;

    // vek's margins, or the printer's own where it cannot print as close to the edge.
    QPageLayout mise = imprimante.pageLayout();
    // The units are set to millimetres first, so the minimum margins come in the same units as the
    // wanted ones.
    mise.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimum = mise.minimumMargins();
    const QMarginsF voulues = marges_usuelles();
    // Each edge takes the larger of the wanted and minimum margin; for example, wanted 10 and
    // minimum 4.2 give 10.
    mise.setMargins(
        {std::max(voulues.left(), minimum.left()), std::max(voulues.top(), minimum.top()),
         std::max(voulues.right(), minimum.right()), std::max(voulues.bottom(), minimum.bottom())});
    imprimante.setPageLayout(mise);

    // An empty range means the whole document. The predicate lets imprime_sur skip pages outside
    // the chosen range.
    const QPageRanges pages = imprimante.pageRanges();
    // The wait cursor is restored right after rendering, whatever the result.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool fait = imprime_sur(
        document, imprimante, [&](int page) { return pages.isEmpty() || pages.contains(page); });
    QGuiApplication::restoreOverrideCursor();
    // Fails when rendering reports failure or the printer ends in its error state.
    if (!fait || imprimante.printerState() == QPrinter::Error)
        return IssueImpression::Echec;
    // A PDF counts as saved once it is there.
    if (imprimante.outputFormat() == QPrinter::PdfFormat &&
        !QFileInfo(imprimante.outputFileName()).isFile())
        return IssueImpression::Echec;
    return IssueImpression::Imprime;
}

QSizeF EcranQt::taille() const
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen, 1024 by 768 pixels is assumed, which is 15360 by 11520 twips.
    const QSize t = s ? s->size() : QSize(1024, 768);
    return {twips(t.width()), twips(t.height())};
}

} // namespace vek::ui
