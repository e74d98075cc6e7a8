#include "exercise/aide.h"

#include "foundation/contexte.h"
#include "ui/echelle.h"
#include "ui/placement.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

constexpr double largeur = 7470;
constexpr double hauteur = 3210;

} // namespace

Aide& Aide::fenetre(const Contexte& ctx)
{
    // Never owned by a board: a board closes, the window lives on with its text.
    static QPointer<Aide> unique;
    if (!unique)
        unique = new Aide(ctx);
    return *unique;
}

Aide::Aide(const Contexte& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(u"aide"_s);
    setWindowTitle(ctx.libelle(800) + u" : "_s + ctx.libelle(325));
    // The window only: the text box and the button keep their usual colours.
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0, 192, 192));
    setPalette(fond);
    setAutoFillBackground(true);
    setFont(ui::police(u"MS Sans Serif"_s, 8.25, true));
    setFixedSize(ui::px(largeur), ui::px(hauteur));

    m_texte = new QPlainTextEdit(this);
    m_texte->setObjectName(u"saisie_texte"_s);
    m_texte->setAccessibleName(ctx.libelle(325));
    // The board puts the text back at each exercise; the pupil only reads it.
    m_texte->setReadOnly(true);
    m_texte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texte->setFont(ui::police(u"Arial"_s, 9.75, true));
    ui::place(m_texte, 120, 60, 7215, 2655);

    m_ok = new QPushButton(ctx.libelle(10), this);
    m_ok->setObjectName(u"btn_ok"_s);
    m_ok->setAccessibleName(ctx.libelle(10));
    m_ok->setDefault(true);
    ui::place(m_ok, 3240, 2760, 915, 315);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    const QPointF coin = ui::place_centre(ctx.ecran.taille(), {largeur, hauteur}, 0.5);
    ui::deplace(this, coin.x(), coin.y());
}

void Aide::remplit(const QString& texte, double points, bool gras)
{
    m_texte->setFont(ui::police(u"Arial"_s, points, gras));
    QString lignes = texte.left(longueur_max);
    lignes.replace(u"\r\n"_s, u"\n"_s);
    m_texte->setPlainText(lignes);
}

void Aide::montre(QWidget* plateau)
{
    // Over the board, whatever the window manager does with a full-screen window.
    if (plateau && plateau->window()->windowHandle()) {
        winId();
        windowHandle()->setTransientParent(plateau->window()->windowHandle());
    }
    m_texte->moveCursor(QTextCursor::Start);
    exec();
    // The board closes before this window does: no link may outlive it.
    if (windowHandle())
        windowHandle()->setTransientParent(nullptr);
}

} // namespace vek
