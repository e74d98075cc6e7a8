/*
 * Exercises ImprimanteQt::imprime through Qt's real print dialog, answered from quand_modal. A PDF
 * file chosen in the dialog gives Imprime, and its text reads back in order. A rejected dialog
 * gives Annule, and a folder in place of a file gives Echec. With no printer, the dialog proposes
 * a file named after the title. A test skips when the dialog lacks the expected children or
 * pdftotext is missing.
 */
#include "impression/document_imprime.h"
#include "support/modal.h"
#include "support/pdf_test.h"
#include "ui/seams_qt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vek;

namespace {

// In Qt's own print dialog: "Print to File (PDF)" in the printer list and its file name.
bool vers_pdf(QWidget* boite, const QString& fichier)
{
    // "printers" and "filename" are object names inside Qt's dialog; either may be absent, and
    // false then lets the test skip.
    auto* imprimantes = boite->findChild<QComboBox*>(u"printers"_s);
    auto* nom = boite->findChild<QLineEdit*>(u"filename"_s);
    if (!imprimantes || !nom)
        return false;
    // The last entry of the list is taken as the file printer.
    imprimantes->setCurrentIndex(imprimantes->count() - 1);
    nom->setText(fichier);
    return true;
}

} // namespace

// The real print dialog, answered as a teacher without a printer answers it.
class TestImprimanteQt final : public QObject {
    Q_OBJECT
    QTemporaryDir m_dossier;
    // One document serves every test; its title also names the file proposed in the last test.
    const DocumentImprime m_document =
        document_tableau(u"Bilans de la classe"_s, {u"Élève"_s, u"Total"_s},
                         {{u"Léa"_s, u"12"_s}, {u"Noé"_s, u"9"_s}}, u"Page"_s);

private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    void a_pdf_chosen_in_the_dialog_is_printed()
    {
        const QString fichier = m_dossier.filePath(u"bilans.pdf"_s);
        bool trouve = false;
        test::quand_modal([&](QWidget* boite) {
            trouve = vers_pdf(boite, fichier);
            // Accepting after the choice lets imprime go on to print; the modal widget is taken to
            // be a QDialog.
            static_cast<QDialog*>(boite)->accept();
        });
        ui::ImprimanteQt imprimante;
        const IssueImpression issue = imprimante.imprime(m_document);
        // The skip can only be decided after imprime, since the lambda runs only while the dialog
        // is open.
        if (!trouve)
            QSKIP("Qt's print dialog has no printer list or file name of the usual names");
        QCOMPARE(issue, IssueImpression::Imprime);
        const auto texte = test::texte_pdf(fichier);
        if (!texte)
            QSKIP(test::pdftotext_absent);
        // The title comes before Léa, and Léa before Noé, so the rows keep their order in the
        // file.
        QVERIFY(test::dans_l_ordre(*texte, {u"Bilans de la classe"_s, u"Léa"_s, u"Noé"_s}));
    }

    void a_closed_dialog_prints_nothing()
    {
        test::quand_modal([](QWidget* boite) { static_cast<QDialog*>(boite)->reject(); });
        ui::ImprimanteQt imprimante;
        QCOMPARE(imprimante.imprime(m_document), IssueImpression::Annule);
    }

    void a_file_that_cannot_be_written_is_no_printing()
    {
        bool trouve = false;
        // A folder where the file should be: what the dialog shows when it has no name.
        test::quand_modal([&](QWidget* boite) {
            // A path ending in '/' names the folder itself, which cannot be written as a file.
            trouve = vers_pdf(boite, m_dossier.path() + u'/');
            static_cast<QDialog*>(boite)->accept();
        });
        ui::ImprimanteQt imprimante;
        const IssueImpression issue = imprimante.imprime(m_document);
        if (!trouve)
            QSKIP("Qt's print dialog has no printer list or file name of the usual names");
        QCOMPARE(issue, IssueImpression::Echec);
    }

    void without_a_printer_the_dialog_proposes_a_named_file()
    {
        // With a printer present, the dialog would start on it instead of a file.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this computer has a printer");
        QString propose;
        test::quand_modal([&](QWidget* boite) {
            if (auto* nom = boite->findChild<QLineEdit*>(u"filename"_s))
                propose = nom->text();
            static_cast<QDialog*>(boite)->reject();
        });
        ui::ImprimanteQt imprimante;
        imprimante.imprime(m_document);
        // The proposed path ends with the document title plus ".pdf".
        QVERIFY2(propose.endsWith(u"/Bilans de la classe.pdf"_s), qPrintable(propose));
    }
};

QTEST_MAIN(TestImprimanteQt)
#include "tst_imprimante_qt.moc"
