#include "content/WindowTable.h"

#include "content/CategoriesTemplate.h"

namespace WindowTable {

// The back key closes open windows in this order. Windows still to be built join when they
// exist.
TuvoCore::Name_Window Rows() {
    TuvoCore::Name_Window windows;
    windows.Add("Categories", CategoriesTemplate::Template());
    return windows;
}

}  // namespace WindowTable
