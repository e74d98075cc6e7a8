#include "editor/commandes_pages.h"

namespace vek {
namespace {

void copie(PagesEditeur& lignes, int de, int vers)
{
    for (int r = 1; r <= PagesEditeur::rangs; ++r)
        lignes.ligne(r, vers) = lignes.ligne(r, de);
}

} // namespace

void copier_page(PagesEditeur& lignes, int page)
{
    copie(lignes, page, PagesEditeur::page_presse_papiers);
}

void couper_page(PagesEditeur& lignes, int page)
{
    copie(lignes, page, PagesEditeur::page_presse_papiers);
    // Page 10 takes the spill page, which is empty between commands.
    for (int i = page; i <= PagesEditeur::pages; ++i)
        copie(lignes, i + 1, i);
}

void coller_page(PagesEditeur& lignes, int page)
{
    // Page 10 moves onto the spill page, which is then emptied: that page is lost.
    for (int i = PagesEditeur::page_debord; i > page; --i)
        copie(lignes, i - 1, i);
    for (int r = 0; r <= PagesEditeur::rangs; ++r)
        lignes.ligne(r, PagesEditeur::page_debord).clear();
    copie(lignes, PagesEditeur::page_presse_papiers, page);
}

} // namespace vek
