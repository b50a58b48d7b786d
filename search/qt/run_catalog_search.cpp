#include "search/qt/run_catalog_search.h"

#include "search/qt/search_window.h"
#include "search/qt/suchen_dialog.h"
#include "search/search_settings.h"
#include "ui/qt/app_context.h"
#include "ui/qt/prompter.h"

TSearchWindow* RunCatalogSearch(AppContext& context, const TDatentraegerList& catalog,
                                const std::string& catalogFileName, QWidget* owner) {
    SearchSettings& settings = context.Search();
    std::string text;
    {
        TSuchenDialog dialog(context, settings, owner);
        if (context.Prompt().RunDialog(dialog) != QDialog::Accepted) return nullptr;
        text = dialog.Text();
    }
    if (!AcceptSearchText(settings, text)) return nullptr;
    auto* window = new TSearchWindow(context, catalog, settings.Query(), catalogFileName);
    window->show();
    return window;
}
