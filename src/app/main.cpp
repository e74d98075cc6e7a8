#include "app/commandes_pdf.h"
#include "editor/editeur.h"
#include "foundation/contexte.h"
#include "foundation/demarrage.h"
#include "foundation/fichiers.h"
#include "foundation/generateur_hasard.h"
#include "results/commande_export.h"
#include "signin/choix_elv.h"
#include "ui/polices.h"
#include "ui/seams_qt.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// "vek --export-resultats NN FICHIER.csv": a school's script runs it, maybe where no screen
// is, so no window system is started. The exit status says what failed.
int exporte_resultats(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(2);
    vek::IssueCommande issue = vek::exporte_resultats(
        arguments, QCoreApplication::applicationDirPath(), QDate::currentDate());
    if (!issue.message.isEmpty())
        std::fprintf(stderr, "vek: %s\n",
                     issue.message.replace(u"\r\n"_s, u"\n"_s).toLocal8Bit().constData());
    return int(issue.sortie);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], vek::option_export_resultats) == 0)
        return exporte_resultats(argc, argv);

    // A PDF made from the command line shows no window, so it needs no display either.
    if (vek::commande_pdf(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return vek::execute_commande_pdf(QCoreApplication::arguments(),
                                         QCoreApplication::applicationDirPath());
    }

    // Qt's scaling is fixed when the application is made, so the zoom comes first.
    vek::ui::prepare_zoom(argc, argv);
    QApplication app(argc, argv);
    vek::ui::installe_substitutions();

    // Yes, No and Cancel in the language of the text tables, or else of the desktop.
    const QString langue =
        vek::lit_reglage(vek::chemin_reglages(QCoreApplication::applicationDirPath()), u"langue"_s);
    QTranslator traduction;
    if (traduction.load(langue.isEmpty() ? QLocale::system() : QLocale(langue), u"qtbase"_s, u"_"_s,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduction);
    // The desktop's icon for the windows too, when the deployment has one.
    QApplication::setWindowIcon(
        QIcon(vek::resoudre(QCoreApplication::applicationDirPath() + u"/ressourc/vek.png"_s)));

    vek::Globales g;
    vek::TableLibelles textes;
    vek::ui::EcranQt ecran;
    vek::ui::DialoguesQt dialogues(textes, ecran);
    vek::ui::SonQt son;
    vek::ui::BureauXdg bureau;
    vek::HorlogeSysteme horloge;
    vek::GenerateurHasard hasard;
    vek::ui::ImprimanteQt imprimante;
    vek::Contexte ctx{g, textes, dialogues, son, bureau, horloge, hasard, ecran, imprimante};

    // "vek --editeur [FICHIER]": the exercise editor alone, for a teacher who does not sign in;
    // a new exercise, or that file to edit.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 2 && arguments[1] == u"--editeur"_s) {
        const QString dossier = QCoreApplication::applicationDirPath();
        if (vek::demarre(g, textes, dossier) != vek::EchecDemarrage::Aucun) {
            dialogues.message(textes.libelle(585), textes.libelle(800), vek::Icone::Erreur,
                              vek::Boutons::Ok);
            return 1;
        }
        if (arguments.size() >= 3)
            g.reponse = u"1"_s + QFileInfo(arguments[2]).absoluteFilePath();
        vek::Editeur editeur(ctx);
        editeur.exec();
        return 0;
    }

    vek::ChoixElv fenetre(ctx);
    if (!fenetre.demarre(QCoreApplication::applicationDirPath()))
        return 1;
    fenetre.showFullScreen();
    QTimer::singleShot(0, &fenetre, &vek::ChoixElv::accueille);
    return QApplication::exec();
}
