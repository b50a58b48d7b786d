<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CliText</name>
    <message>
        <source>tembroline-cli: cannot read catalog %s
</source>
        <translation>tembroline-cli: cannot read catalog %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot read settings %s; using the defaults
</source>
        <translation>tembroline-cli: cannot read settings %s; using the defaults
</translation>
    </message>
    <message>
        <source>tembroline-cli label: cannot load the PDF output module: %s
</source>
        <translation>tembroline-cli label: cannot load the PDF output module: %s
</translation>
    </message>
    <message>
        <source>tembroline-cli label: %s has no label command
</source>
        <translation>tembroline-cli label: %s has no label command
</translation>
    </message>
    <message>
        <source>usage: tembroline-cli list CATALOG.cat
</source>
        <translation>usage: tembroline-cli list CATALOG.cat
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot write the listing
</source>
        <translation>tembroline-cli: cannot write the listing
</translation>
    </message>
    <message>
        <source>usage:
</source>
        <translation>usage:
</translation>
    </message>
    <message>
        <source>  tembroline-cli %s
</source>
        <translation>  tembroline-cli %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: unknown command &apos;%s&apos;
</source>
        <translation>tembroline-cli: unknown command &apos;%s&apos;
</translation>
    </message>
    <message>
        <source>usage: tembroline-cli %s
</source>
        <translation>usage: tembroline-cli %s
</translation>
    </message>
    <message>
        <source>%d entries, reading %s</source>
        <translation>%d entries, reading %s</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot open catalog %s
</source>
        <translation>tembroline-cli: cannot open catalog %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: %s is not a well-formed catalog; it was left as it is (open it in the program and save it under a new name)
</source>
        <translation>tembroline-cli: %s is not a well-formed catalog; it was left as it is (open it in the program and save it under a new name)
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot read directory &apos;%s&apos;: %s
</source>
        <translation>tembroline-cli: cannot read directory &apos;%s&apos;: %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot write catalog %s
</source>
        <translation>tembroline-cli: cannot write catalog %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot write the results
</source>
        <translation>tembroline-cli: cannot write the results
</translation>
    </message>
    <message>
        <source>tembroline-cli label: %s
usage: tembroline-cli %s
</source>
        <translation>tembroline-cli label: %s
usage: tembroline-cli %s
</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>--filter needs a text</source>
        <translation>--filter needs a text</translation>
    </message>
    <message>
        <source>--levels needs a number</source>
        <translation>--levels needs a number</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>too many arguments</translation>
    </message>
    <message>
        <source>a catalogue and a disc name are needed</source>
        <translation>a catalogue and a disc name are needed</translation>
    </message>
    <message>
        <source>give exactly one of --booklet and --inlay</source>
        <translation>give exactly one of --booklet and --inlay</translation>
    </message>
    <message>
        <source>-o OUT.pdf is needed</source>
        <translation>-o OUT.pdf is needed</translation>
    </message>
    <message>
        <source>tembroline-cli label: no disc named &apos;%s&apos; in &apos;%s&apos;
</source>
        <translation>tembroline-cli label: no disc named &apos;%s&apos; in &apos;%s&apos;
</translation>
    </message>
    <message>
        <source>tembroline-cli label: cannot write %s
</source>
        <translation>tembroline-cli label: cannot write %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: &apos;%s&apos; is neither a readable directory nor a disc image
</source>
        <translation>tembroline-cli: &apos;%s&apos; is neither a readable directory nor a disc image
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot read disc image &apos;%s&apos;: %s
</source>
        <translation>tembroline-cli: cannot read disc image &apos;%s&apos;: %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: %s was changed by another program while the folder was read; %s
</source>
        <translation>tembroline-cli: %s was changed by another program while the folder was read; %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: no disc named &apos;%s&apos; in %s
</source>
        <translation>tembroline-cli: no disc named &apos;%s&apos; in %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: the archive %s was recorded as a file: %s
</source>
        <translation>tembroline-cli: the archive %s was recorded as a file: %s
</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Create new catalog</source>
        <translation>Create new catalog</translation>
    </message>
    <message>
        <source>Open catalog</source>
        <translation>Open catalog</translation>
    </message>
    <message>
        <source>Save catalog</source>
        <translation>Save catalog</translation>
    </message>
    <message>
        <source>Save catalog in a new file</source>
        <translation>Save catalog in a new file</translation>
    </message>
    <message>
        <source>Setup printer and page properties</source>
        <translation>Setup printer and page properties</translation>
    </message>
    <message>
        <source>Show print preview</source>
        <translation>Show print preview</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Read disc-/directory structure and add it to the catalog</source>
        <translation>Read disc-/directory structure and add it to the catalog</translation>
    </message>
    <message>
        <source>View data structure of selected catalog entry</source>
        <translation>View data structure of selected catalog entry</translation>
    </message>
    <message>
        <source>Edit name and description of selected catalog entry</source>
        <translation>Edit name and description of selected catalog entry</translation>
    </message>
    <message>
        <source>Remove selected catalog entry</source>
        <translation>Remove selected catalog entry</translation>
    </message>
    <message>
        <source>Search for files and directories in catalog</source>
        <translation>Search for files and directories in catalog</translation>
    </message>
    <message>
        <source>Create booklet for CD-jewelbox</source>
        <translation>Create booklet for CD-jewelbox</translation>
    </message>
    <message>
        <source>Create inlay for CD-jewelbox</source>
        <translation>Create inlay for CD-jewelbox</translation>
    </message>
    <message>
        <source>Edit program properties</source>
        <translation>Edit program properties</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Open Help</translation>
    </message>
    <message>
        <source>View program information</source>
        <translation>View program information</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Close page view</source>
        <translation>Close page view</translation>
    </message>
    <message>
        <source>Tembroline 1.2</source>
        <translation>Tembroline 1.2</translation>
    </message>
    <message>
        <source>Catalog: %s</source>
        <translation>Catalog: %s</translation>
    </message>
    <message>
        <source>New: </source>
        <translation>New: </translation>
    </message>
    <message>
        <source>Read new directory structure</source>
        <translation>Read new directory structure</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Catalog &apos;%s&apos; has been modified !
Save to disc?</source>
        <translation>Catalog &apos;%s&apos; has been modified !
Save to disc?</translation>
    </message>
    <message>
        <source>This name already exists !</source>
        <translation>This name already exists !</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any disc !</source>
        <translation>You haven&apos;t selected any disc !</translation>
    </message>
    <message>
        <source>Please enter a name for the disc !</source>
        <translation>Please enter a name for the disc !</translation>
    </message>
    <message>
        <source>Shall disc &apos;%s&apos; really be removed from catalog ?</source>
        <translation>Shall disc &apos;%s&apos; really be removed from catalog ?</translation>
    </message>
    <message>
        <source>Disc &apos;%s&apos; is currently in use !
Please close other applications and try again.</source>
        <translation>Disc &apos;%s&apos; is currently in use !
Please close other applications and try again.</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Search for &apos;%s&apos; (%s)</source>
        <translation>Search for &apos;%s&apos; (%s)</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Searching in disc &apos;%s&apos; ...</source>
        <translation>Searching in disc &apos;%s&apos; ...</translation>
    </message>
    <message>
        <source>%d entries found</source>
        <translation>%d entries found</translation>
    </message>
    <message>
        <source>Booklet &apos;%s&apos; (%s)</source>
        <translation>Booklet &apos;%s&apos; (%s)</translation>
    </message>
    <message>
        <source>Inlay &apos;%s&apos; (%s)</source>
        <translation>Inlay &apos;%s&apos; (%s)</translation>
    </message>
    <message>
        <source>Page view: Page %s of %s</source>
        <translation>Page view: Page %s of %s</translation>
    </message>
    <message>
        <source>new.cat</source>
        <translation>new.cat</translation>
    </message>
    <message>
        <source>Unable to save file !</source>
        <translation>Unable to save file !</translation>
    </message>
    <message>
        <source>Recommended printer orientation for this print job is &apos;portrait&apos;.
Adjust automatically ?</source>
        <translation>Recommended printer orientation for this print job is &apos;portrait&apos;.
Adjust automatically ?</translation>
    </message>
    <message>
        <source>Recommended printer orientation for this print job is &apos;landscape&apos;.
Adjust automatically ?</source>
        <translation>Recommended printer orientation for this print job is &apos;landscape&apos;.
Adjust automatically ?</translation>
    </message>
    <message>
        <source>Save catalog as</source>
        <translation>Save catalog as</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|catalogs (*.cat)|*.cat|</source>
        <translation>All Files (*.*)|*.*|catalogs (*.cat)|*.cat|</translation>
    </message>
    <message>
        <source>&lt;directories only&gt;</source>
        <translation>&lt;directories only&gt;</translation>
    </message>
    <message>
        <source>Sorting ...</source>
        <translation>Sorting ...</translation>
    </message>
    <message>
        <source>Default settings booklets</source>
        <translation>Default settings booklets</translation>
    </message>
    <message>
        <source>Default settings inlays</source>
        <translation>Default settings inlays</translation>
    </message>
    <message>
        <source>Info about </source>
        <translation>Info about </translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Cut and copy to clipboard</source>
        <translation>Cut and copy to clipboard</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>Cascade windows</source>
        <translation>Cascade windows</translation>
    </message>
    <message>
        <source>Tile windows</source>
        <translation>Tile windows</translation>
    </message>
    <message>
        <source>Arrange icons</source>
        <translation>Arrange icons</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Close all windows</translation>
    </message>
</context>
<context>
    <name>TFontChooser</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Stri&amp;keout</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Other...</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Font st&amp;yle:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>UiText</name>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Overtype</source>
        <translation>Overtype</translation>
    </message>
    <message>
        <source>CD-&amp;Booklet...</source>
        <translation>CD-&amp;Booklet...</translation>
    </message>
    <message>
        <source>CD-&amp;Inlay...</source>
        <translation>CD-&amp;Inlay...</translation>
    </message>
    <message>
        <source>&amp;New catalog</source>
        <translation>&amp;New catalog</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Form setup...</source>
        <translation>&amp;Form setup...</translation>
    </message>
    <message>
        <source>Pa&amp;ge setup...</source>
        <translation>Pa&amp;ge setup...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Print Pre&amp;view...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;New disc...</source>
        <translation>&amp;New disc...</translation>
    </message>
    <message>
        <source>&amp;Open disc</source>
        <translation>&amp;Open disc</translation>
    </message>
    <message>
        <source>&amp;Rename disc...</source>
        <translation>&amp;Rename disc...</translation>
    </message>
    <message>
        <source>Re&amp;move disc...</source>
        <translation>Re&amp;move disc...</translation>
    </message>
    <message>
        <source>&amp;Cut	Strg+X</source>
        <translation>&amp;Cut	Ctrl+X</translation>
    </message>
    <message>
        <source>Cop&amp;y	Strg+C</source>
        <translation>Cop&amp;y	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Strg+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Search...</translation>
    </message>
    <message>
        <source>&amp;Booklet properties...</source>
        <translation>&amp;Booklet properties...</translation>
    </message>
    <message>
        <source>&amp;Inlay properties...</source>
        <translation>&amp;Inlay properties...</translation>
    </message>
    <message>
        <source>&amp;Cascade	Umschalt+F4</source>
        <translation>&amp;Cascade	Shift+F4</translation>
    </message>
    <message>
        <source>&amp;Tile	Umschalt+F5</source>
        <translation>&amp;Tile	Shift+F5</translation>
    </message>
    <message>
        <source>Arrange &amp;icons</source>
        <translation>Arrange &amp;icons</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>Close &amp;all</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Help	F1</translation>
    </message>
    <message>
        <source>&amp;Version info...</source>
        <translation>&amp;Version info...</translation>
    </message>
    <message>
        <source>&amp;About Tembroline...</source>
        <translation>&amp;About Tembroline...</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Close page view</source>
        <translation>Close page view</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>More buttons</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Next window</source>
        <translation>Next window</translation>
    </message>
    <message>
        <source>Previous window</source>
        <translation>Previous window</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>The settings could not be read. The program works with its own defaults and leaves the file as it is.</source>
        <translation>The settings could not be read. The program works with its own defaults and leaves the file as it is.</translation>
    </message>
    <message>
        <source>The settings file holds no settings that could be read. Replace it with the settings just confirmed?</source>
        <translation>The settings file holds no settings that could be read. Replace it with the settings just confirmed?</translation>
    </message>
    <message>
        <source>Function GetOpenFileName() returned Error-Code.</source>
        <translation>Function GetOpenFileName() returned Error-Code.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNING</translation>
    </message>
    <message>
        <source>usage: tembroline [--minimized] [--] [CATALOG.cat ...]

Keeps catalogues of discs and prints the inserts of CD jewel cases.

  CATALOG.cat   catalogues to open, each in a window of its own
  --minimized   start with the window minimised (else it starts maximised)
  --            end of the options: every argument after it is a catalogue
  -h, --help    print this text and exit

Qt&apos;s own options (-platform, -style, -display ...) work as in every Qt program.
Settings are kept in $XDG_CONFIG_HOME/tembroline/ZINDO.INI.
</source>
        <translation>usage: tembroline [--minimized] [--] [CATALOG.cat ...]

Keeps catalogues of discs and prints the inserts of CD jewel cases.

  CATALOG.cat   catalogues to open, each in a window of its own
  --minimized   start with the window minimised (else it starts maximised)
  --            end of the options: every argument after it is a catalogue
  -h, --help    print this text and exit

Qt&apos;s own options (-platform, -style, -display ...) work as in every Qt program.
Settings are kept in $XDG_CONFIG_HOME/tembroline/ZINDO.INI.
</translation>
    </message>
    <message>
        <source>Es werden Fontdaten erwartet, die nicht vorliegen.</source>
        <translation>Font data is expected that is not there.</translation>
    </message>
    <message>
        <source>Fehler:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Title font</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Title/Border</source>
        <translation>Title/Border</translation>
    </message>
    <message>
        <source>Title/Border font</source>
        <translation>Title/Border font</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Footer font</source>
        <translation>Footer font</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Listing font</source>
        <translation>Listing font</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Lines</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>Title/&amp;Border</source>
        <translation>Title/&amp;Border</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>&amp;Footer</translation>
    </message>
    <message>
        <source>Font si&amp;ze</source>
        <translation>Font si&amp;ze</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Columns</translation>
    </message>
    <message>
        <source>F&amp;ilter</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>Le&amp;vels</source>
        <translation>Le&amp;vels</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen speichern ?</source>
        <translation>Do you want to save the settings ?</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Offset&amp;2</source>
        <translation>Offset&amp;2</translation>
    </message>
    <message>
        <source>Offset2</source>
        <translation>Offset2</translation>
    </message>
    <message>
        <source>Directories and files</source>
        <translation>Directories and files</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Booklet</translation>
    </message>
    <message>
        <source>Inlay</source>
        <translation>Inlay</translation>
    </message>
    <message>
        <source>Function GetSaveFileName returned Error-Code.</source>
        <translation>Function GetSaveFileName returned Error-Code.</translation>
    </message>
    <message>
        <source>The catalog cannot be read; an empty catalog is opened instead.</source>
        <translation>The catalog cannot be read; an empty catalog is opened instead.</translation>
    </message>
    <message>
        <source>The catalog is damaged and was read as far as it goes. Save it under a new name to keep the original file.</source>
        <translation>The catalog is damaged and was read as far as it goes. Save it under a new name to keep the original file.</translation>
    </message>
    <message>
        <source>not a complete catalog file</source>
        <translation>not a complete catalog file</translation>
    </message>
    <message>
        <source>Catalog &apos;%s&apos; has been changed on disc since it was read.
Overwrite it with this window&apos;s catalog?</source>
        <translation>Catalog &apos;%s&apos; has been changed on disc since it was read.
Overwrite it with this window&apos;s catalog?</translation>
    </message>
    <message>
        <source>Discs</source>
        <translation>Discs</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search for :</source>
        <translation>Search for :</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Search in file names</source>
        <translation>Search in file names</translation>
    </message>
    <message>
        <source>Search in directory names</source>
        <translation>Search in directory names</translation>
    </message>
    <message>
        <source>Booklet &amp;width (mm)</source>
        <translation>Booklet &amp;width (mm)</translation>
    </message>
    <message>
        <source>Booklet h&amp;eight (mm)</source>
        <translation>Booklet h&amp;eight (mm)</translation>
    </message>
    <message>
        <source>Inlay wi&amp;dth (mm)</source>
        <translation>Inlay wi&amp;dth (mm)</translation>
    </message>
    <message>
        <source>Inlay hei&amp;ght (mm)</source>
        <translation>Inlay hei&amp;ght (mm)</translation>
    </message>
    <message>
        <source>Inlay &amp;border width (mm)</source>
        <translation>Inlay &amp;border width (mm)</translation>
    </message>
    <message>
        <source>Booklet offset &amp;X (mm)</source>
        <translation>Booklet offset &amp;X (mm)</translation>
    </message>
    <message>
        <source>Booklet offset &amp;Y (mm)</source>
        <translation>Booklet offset &amp;Y (mm)</translation>
    </message>
    <message>
        <source>Inlay offset &amp;1 X (mm)</source>
        <translation>Inlay offset &amp;1 X (mm)</translation>
    </message>
    <message>
        <source>&amp;Inlay offset 1 Y (mm)</source>
        <translation>&amp;Inlay offset 1 Y (mm)</translation>
    </message>
    <message>
        <source>Inlay offset &amp;2 X (mm)</source>
        <translation>Inlay offset &amp;2 X (mm)</translation>
    </message>
    <message>
        <source>I&amp;nlay offset 2 Y (mm)</source>
        <translation>I&amp;nlay offset 2 Y (mm)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Print frame</source>
        <translation>Print frame</translation>
    </message>
    <message>
        <source>Double sided booklet (landscape)</source>
        <translation>Double sided booklet (landscape)</translation>
    </message>
    <message>
        <source>Print test booklet</source>
        <translation>Print test booklet</translation>
    </message>
    <message>
        <source>Print test inlay 1</source>
        <translation>Print test inlay 1</translation>
    </message>
    <message>
        <source>Print test inlay 2</source>
        <translation>Print test inlay 2</translation>
    </message>
    <message>
        <source>Unable to print &apos;%1&apos; on %2.</source>
        <translation>Unable to print &apos;%1&apos; on %2.</translation>
    </message>
    <message>
        <source>the default printer</source>
        <translation>the default printer</translation>
    </message>
    <message>
        <source>spooler</source>
        <translation>spooler</translation>
    </message>
    <message>
        <source>Currently printing</source>
        <translation>Currently printing</translation>
    </message>
    <message>
        <source>&apos;%1&apos; on</source>
        <translation>&apos;%1&apos; on</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Edit Disc</source>
        <translation>Edit Disc</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tembroline Help</source>
        <translation>Tembroline Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Tembroline Help - </source>
        <translation>Tembroline Help - </translation>
    </message>
    <message>
        <source>Reading %1 - %2 entries so far (Esc cancels)</source>
        <translation>Reading %1 - %2 entries so far (Esc cancels)</translation>
    </message>
    <message>
        <source>Reading the folder was cancelled; nothing was added.</source>
        <translation>Reading the folder was cancelled; nothing was added.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Find (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find in every open and recent catalogue</source>
        <translation>Find in every open and recent catalogue</translation>
    </message>
    <message>
        <source>Clear find</source>
        <translation>Clear find</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 on</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 off</translation>
    </message>
    <message>
        <source>The catalogue %s no longer exists. It is dropped from the recent catalogues.</source>
        <translation>The catalogue %s no longer exists. It is dropped from the recent catalogues.</translation>
    </message>
    <message>
        <source>Opens this catalogue</source>
        <translation>Opens this catalogue</translation>
    </message>
    <message>
        <source>The disc or the file of this hit is no longer in the catalog.</source>
        <translation>The disc or the file of this hit is no longer in the catalog.</translation>
    </message>
    <message>
        <source>Catalog &apos;%s&apos; is being written by another program (such as tembroline-cli scan).
Press OK to save once it has finished, or Cancel.</source>
        <translation>Catalog &apos;%s&apos; is being written by another program (such as tembroline-cli scan).
Press OK to save once it has finished, or Cancel.</translation>
    </message>
    <message>
        <source>The disc of this hit has changed since it was found. Search again to see it.</source>
        <translation>The disc of this hit has changed since it was found. Search again to see it.</translation>
    </message>
    <message>
        <source>The catalogue of this hit is no longer open.</source>
        <translation>The catalogue of this hit is no longer open.</translation>
    </message>
    <message>
        <source>Find results</source>
        <translation>Find results</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Find status</translation>
    </message>
    <message>
        <source>&amp;Open catalogues only</source>
        <translation>&amp;Open catalogues only</translation>
    </message>
    <message>
        <source>Open catalogues only</source>
        <translation>Open catalogues only</translation>
    </message>
    <message>
        <source>Searching... %1 hits</source>
        <translation>Searching... %1 hits</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>1 hit</source>
        <translation>1 hit</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 hits</translation>
    </message>
    <message>
        <source>in 1 disc</source>
        <translation>in 1 disc</translation>
    </message>
    <message>
        <source>in %1 discs</source>
        <translation>in %1 discs</translation>
    </message>
    <message>
        <source>%1 %2 (%3 ms)</source>
        <translation>%1 %2 (%3 ms)</translation>
    </message>
    <message>
        <source>Saving &apos;%s&apos; was cut off before it ended; a complete copy of what was being saved was kept as &apos;%s&apos;.
Restore the file from this copy?
(No drops the copy, Cancel asks again at the next start.)</source>
        <translation>Saving &apos;%s&apos; was cut off before it ended; a complete copy of what was being saved was kept as &apos;%s&apos;.
Restore the file from this copy?
(No drops the copy, Cancel asks again at the next start.)</translation>
    </message>
    <message>
        <source>Catalog &apos;%s&apos; had unsaved changes when the program was ended; they were kept as &apos;%s&apos;.
Open them now?
(No drops them, Cancel asks again at the next start.)</source>
        <translation>Catalog &apos;%s&apos; had unsaved changes when the program was ended; they were kept as &apos;%s&apos;.
Open them now?
(No drops them, Cancel asks again at the next start.)</translation>
    </message>
    <message>
        <source>The file could not be restored; the copy is kept.</source>
        <translation>The file could not be restored; the copy is kept.</translation>
    </message>
    <message>
        <source>&amp;Update disc...</source>
        <translation>&amp;Update disc...</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(no label)</translation>
    </message>
    <message>
        <source>%1 %2   %3   %4 MB used</source>
        <translation>%1 %2   %3   %4 MB used</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>No removable medium or disc is mounted.</source>
        <translation>No removable medium or disc is mounted.</translation>
    </message>
    <message>
        <source>&amp;Mounted media and discs:</source>
        <translation>&amp;Mounted media and discs:</translation>
    </message>
    <message>
        <source>Mounted media and discs</source>
        <translation>Mounted media and discs</translation>
    </message>
    <message>
        <source>&amp;Read medium</source>
        <translation>&amp;Read medium</translation>
    </message>
    <message>
        <source>Read medium</source>
        <translation>Read medium</translation>
    </message>
    <message>
        <source>&amp;Folder…</source>
        <translation>&amp;Folder…</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Disc &amp;image…</source>
        <translation>Disc &amp;image…</translation>
    </message>
    <message>
        <source>Disc image</source>
        <translation>Disc image</translation>
    </message>
    <message>
        <source>Disc images (*.iso;*.img;*.udf)|*.iso;*.img;*.udf|All files|*.*|</source>
        <translation>Disc images (*.iso;*.img;*.udf)|*.iso;*.img;*.udf|All files|*.*|</translation>
    </message>
    <message>
        <source>Update disc &apos;%1&apos; from</source>
        <translation>Update disc &apos;%1&apos; from</translation>
    </message>
    <message>
        <source>No changes: the disc &apos;%1&apos; is as it was read.</source>
        <translation>No changes: the disc &apos;%1&apos; is as it was read.</translation>
    </message>
    <message>
        <source>Update the disc &apos;%1&apos;?</source>
        <translation>Update the disc &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The disc image &apos;%1&apos; cannot be read</source>
        <translation>The disc image &apos;%1&apos; cannot be read</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be read</source>
        <translation>The folder &apos;%1&apos; cannot be read</translation>
    </message>
    <message>
        <source>: %1.</source>
        <translation>: %1.</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Not a regular file: %1</translation>
    </message>
    <message>
        <source>This disc is probably already in the catalog as &quot;%1&quot;.

Update &quot;%1&quot; from it instead? (No adds it as a new disc.)</source>
        <translation>This disc is probably already in the catalog as &quot;%1&quot;.

Update &quot;%1&quot; from it instead? (No adds it as a new disc.)</translation>
    </message>
    <message>
        <source>List &amp;archive contents</source>
        <translation>List &amp;archive contents</translation>
    </message>
    <message>
        <source>List archive contents</source>
        <translation>List archive contents</translation>
    </message>
    <message>
        <source>Record each zip, 7z, tar or rar file as a folder holding its entries</source>
        <translation>Record each zip, 7z, tar or rar file as a folder holding its entries</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Archives recorded as plain files: %1</source>
        <translation>Archives recorded as plain files: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
</TS>
