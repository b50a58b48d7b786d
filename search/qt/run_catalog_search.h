#pragma once

#include <string>

class AppContext;
class QWidget;
class TDatentraegerList;
class TSearchWindow;

// Command 120 Search of a catalogue window: shows TSuchenDialog on the search
// settings of the run (context.Search()). After OK with a text that is not
// empty the text joins the history, and when at least one of the two "search
// in" boxes is ticked a TSearchWindow opens on the catalogue and runs the
// search at once. Returns that window, or null when none opened (Cancel, an
// empty text, both boxes off). owner is the dialog's parent.
TSearchWindow* RunCatalogSearch(AppContext& context, const TDatentraegerList& catalog,
                                const std::string& catalogFileName, QWidget* owner = nullptr);
