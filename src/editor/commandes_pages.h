#pragma once

#include "editor/pages_editeur.h"

// Cut, copy and paste of whole pages in the editor's page store. They work on the stored
// pages only and leave the current page number as it is; the window shows the page after.
namespace vek {

// Rows 1..12 of the page go to the page clipboard.
void copier_page(PagesEditeur& lignes, int page);
// The page goes to the page clipboard; the pages after it move one page forward and
// page 10 becomes empty.
void couper_page(PagesEditeur& lignes, int page);
// The page clipboard is inserted as this page; the pages from it on move one page back
// and what was on page 10 is lost. The clipboard keeps its content.
void coller_page(PagesEditeur& lignes, int page);

} // namespace vek
