/*
 * Builds the welcome dialog shown at start-up: a painted picture of two columns of coloured bars
 * joined by lines, an invitation sentence in French or English, and an OK button that accepts the
 * dialog. Clicking the invitation opens index.htm from the texts folder, or from the resources
 * folder when that page is missing. The same French or English sentences also supply the About box
 * text, after a version line.
 */
#include "signin/splash.h"

#include "foundation/contexte.h"
#include "foundation/fichiers.h"
#include "foundation/ouvertures.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/echelle.h"
#include "ui/placement.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

// Two columns of dots with the lines a pupil draws between them.
QPixmap image_accueil(int largeur, int hauteur)
{
    QPixmap image(largeur, hauteur);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int rangs = 4;
    const double g = largeur * 0.36;
    const double d = largeur * 0.64;
    // Row i on the left is joined to row ordre[i] on the right; for example, left row 0 joins
    // right row 2.
    const int ordre[rangs] = {2, 0, 3, 1};
    // Rows are spread evenly down the picture: with a height of 100 and four rows, they sit at 20,
    // 40, 60 and 80.
    auto y = [&](int i) { return hauteur * (i + 1.0) / (rangs + 1); };
    p.setPen(QPen(Qt::black, 2));
    for (int i = 0; i < rangs; ++i)
        p.drawLine(QPointF(g, y(i)), QPointF(d, y(ordre[i])));
    const QColor couleurs[rangs] = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(128, 0, 0),
                                    QColor(0, 128, 128)};
    for (int i = 0; i < rangs; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(couleurs[i]);
        p.drawRoundedRect(QRectF(largeur * 0.06, y(i) - 7, g - largeur * 0.1, 14), 4, 4);
        // The right-hand bars take their colours through the same ordre table, so the colours
        // appear in a different order on the right than on the left.
        p.setBrush(couleurs[ordre[i]]);
        p.drawRoundedRect(QRectF(d + largeur * 0.04, y(i) - 7, g - largeur * 0.1, 14), 4, 4);
        p.setBrush(QColor(0, 128, 0));
        p.drawEllipse(QPointF(g, y(i)), 5, 5);
        p.drawEllipse(QPointF(d, y(i)), 5, 5);
    }
    return image;
}

// The few fixed sentences that are not numbered texts, in French or in English.
struct Phrases {
    QString legende;
    QString invitation;
    QString a_propos;
};

Phrases phrases(const QString& langue)
{
    // Any language other than "en", including an empty one, gets the French sentences.
    if (langue == u"en"_s)
        return {u"VIRN - Exercises for learning in class"_s,
                u"Visit the Vek home page and find the other programs of the VIRN family."_s,
                u"Vek: matching exercises for the classroom.\r\n"
                u"Questions and ideas: your school's Vek team."_s};
    return {u"VIRN - Des exercices pour apprendre en classe"_s,
            u"Découvrez la page d'accueil de Vek et les autres programmes de la famille VIRN."_s,
            u"Vek : des exercices à relier pour la classe.\r\n"
            u"Questions et suggestions : l'équipe Vek de votre école."_s};
}

} // namespace

QString texte_a_propos(const QString& langue)
{
    // The version line and a blank line come first, then the About sentences; the lines are
    // separated by CR LF.
    return u"V 3.2 - 32 bits\r\n\r\n"_s + phrases(langue).a_propos;
}

Splash::Splash(const Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_ctx(ctx)
{
    setObjectName(u"splash"_s);
    const Phrases texte = phrases(ctx.g.langue);
    setWindowTitle(texte.legende);
    setFixedSize(ui::px(3300), ui::px(3120));

    auto* image = ui::etiquette(this, u"Image1"_s, 120, 60, 3000, 1605);
    image->setPixmap(image_accueil(ui::px(3000), ui::px(1605)));
    image->setAccessibleName(windowTitle());

    auto* etiq = ui::etiquette(this, u"etiq"_s, 120, 1740, 3075, 795);
    etiq->setText(texte.invitation);
    etiq->setAccessibleName(etiq->text());
    etiq->setWordWrap(true);
    etiq->setAlignment(Qt::AlignCenter);
    etiq->setFont(ui::police(u"Arial"_s, 9.75));
    ui::encre(etiq, QColor(0, 0, 255));

    // Both labels show a hand cursor and pass through the filter, but only etiq opens a page;
    // clicks on the image go on to QDialog.
    for (QLabel* l : {image, etiq}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    auto* ok = new QPushButton(ctx.libelle(16), this);
    ok->setObjectName(u"Btn_Ok"_s);
    ui::place(ok, 960, 2640, 1275, 315);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const QPointF coin = ui::place_centre(ctx.ecran.taille(), {3300, 3120}, 0.5);
    ui::deplace(this, coin.x(), coin.y());
}

bool Splash::eventFilter(QObject* objet, QEvent* e)
{
    // Acting on the release and returning true keeps the label from handling the same click
    // itself.
    if (e->type() == QEvent::MouseButtonRelease && objet->objectName() == u"etiq"_s) {
        // The welcome page in the language of the texts, when there is one.
        QString page = resoudre(m_ctx.g.chemin_textes + u"index.htm"_s);
        // The resources page is used without checking that it exists.
        if (m_ctx.g.chemin_textes.isEmpty() || !fichier_existe(page))
            page = resoudre(m_ctx.g.chemin_ressources + u"index.htm"_s);
        ouvre_adresse(m_ctx.bureau, page, page);
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

} // namespace vek
