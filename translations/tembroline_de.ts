<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CliText</name>
    <message>
        <source>tembroline-cli: cannot read catalog %s
</source>
        <translation>tembroline-cli: Katalog %s kann nicht gelesen werden
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot read settings %s; using the defaults
</source>
        <translation>tembroline-cli: Einstellungen %s können nicht gelesen werden; es gelten die Vorgaben
</translation>
    </message>
    <message>
        <source>tembroline-cli label: cannot load the PDF output module: %s
</source>
        <translation>tembroline-cli label: Das Modul für die PDF-Ausgabe kann nicht geladen werden: %s
</translation>
    </message>
    <message>
        <source>tembroline-cli label: %s has no label command
</source>
        <translation>tembroline-cli label: %s hat keinen Befehl label
</translation>
    </message>
    <message>
        <source>usage: tembroline-cli list CATALOG.cat
</source>
        <translation>Aufruf: tembroline-cli list KATALOG.cat
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot write the listing
</source>
        <translation>tembroline-cli: Die Auflistung kann nicht geschrieben werden
</translation>
    </message>
    <message>
        <source>usage:
</source>
        <translation>Aufruf:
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
        <translation>tembroline-cli: unbekannter Befehl &apos;%s&apos;
</translation>
    </message>
    <message>
        <source>usage: tembroline-cli %s
</source>
        <translation>Aufruf: tembroline-cli %s
</translation>
    </message>
    <message>
        <source>%d entries, reading %s</source>
        <translation>%d Einträge, lese %s</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot open catalog %s
</source>
        <translation>tembroline-cli: Katalog %s kann nicht geöffnet werden
</translation>
    </message>
    <message>
        <source>tembroline-cli: %s is not a well-formed catalog; it was left as it is (open it in the program and save it under a new name)
</source>
        <translation>tembroline-cli: %s ist kein einwandfreier Katalog; er bleibt, wie er ist (im Programm öffnen und unter neuem Namen speichern)
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot read directory &apos;%s&apos;: %s
</source>
        <translation>tembroline-cli: Verzeichnis &apos;%s&apos; kann nicht gelesen werden: %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot write catalog %s
</source>
        <translation>tembroline-cli: Katalog %s kann nicht geschrieben werden
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot write the results
</source>
        <translation>tembroline-cli: Die Ergebnisse können nicht geschrieben werden
</translation>
    </message>
    <message>
        <source>tembroline-cli label: %s
usage: tembroline-cli %s
</source>
        <translation>tembroline-cli label: %s
Aufruf: tembroline-cli %s
</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--filter needs a text</source>
        <translation>--filter braucht einen Text</translation>
    </message>
    <message>
        <source>--levels needs a number</source>
        <translation>--levels braucht eine Zahl</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>zu viele Argumente</translation>
    </message>
    <message>
        <source>a catalogue and a disc name are needed</source>
        <translation>ein Katalog und ein Datenträgername werden gebraucht</translation>
    </message>
    <message>
        <source>give exactly one of --booklet and --inlay</source>
        <translation>genau eines von --booklet und --inlay angeben</translation>
    </message>
    <message>
        <source>-o OUT.pdf is needed</source>
        <translation>-o AUSGABE.pdf wird gebraucht</translation>
    </message>
    <message>
        <source>tembroline-cli label: no disc named &apos;%s&apos; in &apos;%s&apos;
</source>
        <translation>tembroline-cli label: kein Datenträger namens &apos;%s&apos; in &apos;%s&apos;
</translation>
    </message>
    <message>
        <source>tembroline-cli label: cannot write %s
</source>
        <translation>tembroline-cli label: %s kann nicht geschrieben werden
</translation>
    </message>
    <message>
        <source>tembroline-cli: &apos;%s&apos; is neither a readable directory nor a disc image
</source>
        <translation>tembroline-cli: &apos;%s&apos; ist weder ein lesbares Verzeichnis noch ein Datenträgerabbild
</translation>
    </message>
    <message>
        <source>tembroline-cli: cannot read disc image &apos;%s&apos;: %s
</source>
        <translation>tembroline-cli: Datenträgerabbild &apos;%s&apos; kann nicht gelesen werden: %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: %s was changed by another program while the folder was read; %s
</source>
        <translation>tembroline-cli: %s wurde von einem anderen Programm geändert, während der Ordner gelesen wurde; %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: no disc named &apos;%s&apos; in %s
</source>
        <translation>tembroline-cli: kein Datenträger namens &apos;%s&apos; in %s
</translation>
    </message>
    <message>
        <source>tembroline-cli: the archive %s was recorded as a file: %s
</source>
        <translation>tembroline-cli: das Archiv %s wurde als Datei aufgenommen: %s
</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Create new catalog</source>
        <translation>Neuen Katalog anlegen</translation>
    </message>
    <message>
        <source>Open catalog</source>
        <translation>Katalog öffnen</translation>
    </message>
    <message>
        <source>Save catalog</source>
        <translation>Katalog speichern</translation>
    </message>
    <message>
        <source>Save catalog in a new file</source>
        <translation>Katalog in einer neuen Datei speichern</translation>
    </message>
    <message>
        <source>Setup printer and page properties</source>
        <translation>Drucker und Seiteneigenschaften einrichten</translation>
    </message>
    <message>
        <source>Show print preview</source>
        <translation>Seitenansicht zeigen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Read disc-/directory structure and add it to the catalog</source>
        <translation>Datenträger-/Verzeichnisstruktur einlesen und in den Katalog aufnehmen</translation>
    </message>
    <message>
        <source>View data structure of selected catalog entry</source>
        <translation>Datenstruktur des gewählten Katalogeintrags ansehen</translation>
    </message>
    <message>
        <source>Edit name and description of selected catalog entry</source>
        <translation>Name und Beschreibung des gewählten Katalogeintrags bearbeiten</translation>
    </message>
    <message>
        <source>Remove selected catalog entry</source>
        <translation>Gewählten Katalogeintrag entfernen</translation>
    </message>
    <message>
        <source>Search for files and directories in catalog</source>
        <translation>Dateien und Verzeichnisse im Katalog suchen</translation>
    </message>
    <message>
        <source>Create booklet for CD-jewelbox</source>
        <translation>Booklet für die CD-Hülle gestalten</translation>
    </message>
    <message>
        <source>Create inlay for CD-jewelbox</source>
        <translation>Inlay für die CD-Hülle gestalten</translation>
    </message>
    <message>
        <source>Edit program properties</source>
        <translation>Programmeigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Open Help</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>View program information</source>
        <translation>Programminformationen ansehen</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Close page view</source>
        <translation>Seitenansicht schließen</translation>
    </message>
    <message>
        <source>Tembroline 1.2</source>
        <translation>Tembroline 1.2</translation>
    </message>
    <message>
        <source>Catalog: %s</source>
        <translation>Katalog: %s</translation>
    </message>
    <message>
        <source>New: </source>
        <translation>Neu: </translation>
    </message>
    <message>
        <source>Read new directory structure</source>
        <translation>Neue Verzeichnisstruktur einlesen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Catalog &apos;%s&apos; has been modified !
Save to disc?</source>
        <translation>Katalog &apos;%s&apos; wurde geändert !
Speichern?</translation>
    </message>
    <message>
        <source>This name already exists !</source>
        <translation>Dieser Name existiert bereits !</translation>
    </message>
    <message>
        <source>You haven&apos;t selected any disc !</source>
        <translation>Sie haben keinen Datenträger gewählt !</translation>
    </message>
    <message>
        <source>Please enter a name for the disc !</source>
        <translation>Bitte geben Sie einen Namen für den Datenträger ein !</translation>
    </message>
    <message>
        <source>Shall disc &apos;%s&apos; really be removed from catalog ?</source>
        <translation>Soll der Datenträger &apos;%s&apos; wirklich aus dem Katalog entfernt werden ?</translation>
    </message>
    <message>
        <source>Disc &apos;%s&apos; is currently in use !
Please close other applications and try again.</source>
        <translation>Datenträger &apos;%s&apos; wird gerade benutzt !
Bitte schließen Sie andere Anwendungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%s (%s)</source>
        <translation>%s (%s)</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Search for &apos;%s&apos; (%s)</source>
        <translation>Suche nach &apos;%s&apos; (%s)</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Searching in disc &apos;%s&apos; ...</source>
        <translation>Suche in Datenträger &apos;%s&apos; ...</translation>
    </message>
    <message>
        <source>%d entries found</source>
        <translation>%d Einträge gefunden</translation>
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
        <translation>Seitenansicht: Seite %s von %s</translation>
    </message>
    <message>
        <source>new.cat</source>
        <translation>new.cat</translation>
    </message>
    <message>
        <source>Unable to save file !</source>
        <translation>Die Datei kann nicht gespeichert werden !</translation>
    </message>
    <message>
        <source>Recommended printer orientation for this print job is &apos;portrait&apos;.
Adjust automatically ?</source>
        <translation>Für diesen Druckauftrag wird das Hochformat empfohlen.
Automatisch anpassen ?</translation>
    </message>
    <message>
        <source>Recommended printer orientation for this print job is &apos;landscape&apos;.
Adjust automatically ?</source>
        <translation>Für diesen Druckauftrag wird das Querformat empfohlen.
Automatisch anpassen ?</translation>
    </message>
    <message>
        <source>Save catalog as</source>
        <translation>Katalog speichern unter</translation>
    </message>
    <message>
        <source>All Files (*.*)|*.*|catalogs (*.cat)|*.cat|</source>
        <translation>Alle Dateien (*.*)|*.*|Kataloge (*.cat)|*.cat|</translation>
    </message>
    <message>
        <source>&lt;directories only&gt;</source>
        <translation>&lt;directories only&gt;</translation>
    </message>
    <message>
        <source>Sorting ...</source>
        <translation>Sortiere ...</translation>
    </message>
    <message>
        <source>Default settings booklets</source>
        <translation>Voreinstellungen Booklets</translation>
    </message>
    <message>
        <source>Default settings inlays</source>
        <translation>Voreinstellungen Inlays</translation>
    </message>
    <message>
        <source>Info about </source>
        <translation>Info über </translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Cut and copy to clipboard</source>
        <translation>Ausschneiden und in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Cascade windows</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Tile windows</source>
        <translation>Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Arrange icons</source>
        <translation>Symbole anordnen</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
</context>
<context>
    <name>TFontChooser</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Andere...</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>UiText</name>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message>
        <source>Overtype</source>
        <translation>Überschreiben</translation>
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
        <translation>&amp;Neuer Katalog</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Form setup...</source>
        <translation>&amp;Formular einrichten...</translation>
    </message>
    <message>
        <source>Pa&amp;ge setup...</source>
        <translation>Seite einrich&amp;ten...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Seiten&amp;ansicht...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;New disc...</source>
        <translation>&amp;Neuer Datenträger...</translation>
    </message>
    <message>
        <source>&amp;Open disc</source>
        <translation>Datenträger ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Rename disc...</source>
        <translation>Datenträger &amp;umbenennen...</translation>
    </message>
    <message>
        <source>Re&amp;move disc...</source>
        <translation>Datenträger &amp;entfernen...</translation>
    </message>
    <message>
        <source>&amp;Cut	Strg+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>Cop&amp;y	Strg+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Strg+V</source>
        <translation>E&amp;infügen	Strg+V</translation>
    </message>
    <message>
        <source>&amp;Search...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Booklet properties...</source>
        <translation>&amp;Booklet-Eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Inlay properties...</source>
        <translation>&amp;Inlay-Eigenschaften...</translation>
    </message>
    <message>
        <source>&amp;Cascade	Umschalt+F4</source>
        <translation>Ü&amp;berlappend	Umschalt+F4</translation>
    </message>
    <message>
        <source>&amp;Tile	Umschalt+F5</source>
        <translation>&amp;Nebeneinander	Umschalt+F5</translation>
    </message>
    <message>
        <source>Arrange &amp;icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Close &amp;all</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Hilfe	F1</translation>
    </message>
    <message>
        <source>&amp;Version info...</source>
        <translation>&amp;Versionsinfo...</translation>
    </message>
    <message>
        <source>&amp;About Tembroline...</source>
        <translation>Ü&amp;ber Tembroline...</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Close page view</source>
        <translation>Seitenansicht schließen</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Next window</source>
        <translation>Nächstes Fenster</translation>
    </message>
    <message>
        <source>Previous window</source>
        <translation>Voriges Fenster</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>The settings could not be read. The program works with its own defaults and leaves the file as it is.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden. Das Programm arbeitet mit seinen eigenen Vorgaben und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>The settings file holds no settings that could be read. Replace it with the settings just confirmed?</source>
        <translation>Die Einstellungsdatei enthält keine lesbaren Einstellungen. Soll sie durch die soeben bestätigten Einstellungen ersetzt werden?</translation>
    </message>
    <message>
        <source>Function GetOpenFileName() returned Error-Code.</source>
        <translation>Die Funktion GetOpenFileName() hat einen Fehlercode geliefert.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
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
        <translation>Aufruf: tembroline [--minimized] [--] [KATALOG.cat ...]

Führt Kataloge von Datenträgern und druckt die Einleger von CD-Hüllen.

  KATALOG.cat   zu öffnende Kataloge, jeder in einem eigenen Fenster
  --minimized   minimiert starten (sonst startet das Fenster maximiert)
  --            Ende der Optionen: jedes weitere Argument ist ein Katalog
  -h, --help    diesen Text ausgeben und beenden

Die Optionen von Qt (-platform, -style, -display ...) gelten wie in jedem Qt-Programm.
Die Einstellungen stehen in $XDG_CONFIG_HOME/tembroline/ZINDO.INI.
</translation>
    </message>
    <message>
        <source>Es werden Fontdaten erwartet, die nicht vorliegen.</source>
        <translation>Es werden Fontdaten erwartet, die nicht vorliegen.</translation>
    </message>
    <message>
        <source>Fehler:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title font</source>
        <translation>Schrift des Titels</translation>
    </message>
    <message>
        <source>Title/Border</source>
        <translation>Titel/Rand</translation>
    </message>
    <message>
        <source>Title/Border font</source>
        <translation>Schrift von Titel/Rand</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Footer font</source>
        <translation>Schrift der Fußzeile</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Listing font</source>
        <translation>Schrift der Auflistung</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Linien</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>Title/&amp;Border</source>
        <translation>Titel/&amp;Rand</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>&amp;Fußzeile</translation>
    </message>
    <message>
        <source>Font si&amp;ze</source>
        <translation>Schrift&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>F&amp;ilter</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>Le&amp;vels</source>
        <translation>E&amp;benen</translation>
    </message>
    <message>
        <source>Wollen Sie die Einstellungen speichern ?</source>
        <translation>Wollen Sie die Einstellungen speichern ?</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Offset&amp;2</source>
        <translation>Versatz&amp;2</translation>
    </message>
    <message>
        <source>Offset2</source>
        <translation>Versatz2</translation>
    </message>
    <message>
        <source>Directories and files</source>
        <translation>Verzeichnisse und Dateien</translation>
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
        <translation>Die Funktion GetSaveFileName hat einen Fehlercode geliefert.</translation>
    </message>
    <message>
        <source>The catalog cannot be read; an empty catalog is opened instead.</source>
        <translation>Der Katalog kann nicht gelesen werden; stattdessen wird ein leerer Katalog geöffnet.</translation>
    </message>
    <message>
        <source>The catalog is damaged and was read as far as it goes. Save it under a new name to keep the original file.</source>
        <translation>Der Katalog ist beschädigt und wurde so weit wie möglich gelesen. Speichern Sie ihn unter einem neuen Namen, um die ursprüngliche Datei zu behalten.</translation>
    </message>
    <message>
        <source>not a complete catalog file</source>
        <translation>keine vollständige Katalogdatei</translation>
    </message>
    <message>
        <source>Catalog &apos;%s&apos; has been changed on disc since it was read.
Overwrite it with this window&apos;s catalog?</source>
        <translation>Katalog &apos;%s&apos; wurde seit dem Lesen auf dem Datenträger geändert.
Mit dem Katalog dieses Fensters überschreiben?</translation>
    </message>
    <message>
        <source>Discs</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search for :</source>
        <translation>Suchen nach :</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Search in file names</source>
        <translation>In Dateinamen suchen</translation>
    </message>
    <message>
        <source>Search in directory names</source>
        <translation>In Verzeichnisnamen suchen</translation>
    </message>
    <message>
        <source>Booklet &amp;width (mm)</source>
        <translation>Booklet-&amp;Breite (mm)</translation>
    </message>
    <message>
        <source>Booklet h&amp;eight (mm)</source>
        <translation>Booklet-&amp;Höhe (mm)</translation>
    </message>
    <message>
        <source>Inlay wi&amp;dth (mm)</source>
        <translation>Inlay-Brei&amp;te (mm)</translation>
    </message>
    <message>
        <source>Inlay hei&amp;ght (mm)</source>
        <translation>Inlay-Hö&amp;he (mm)</translation>
    </message>
    <message>
        <source>Inlay &amp;border width (mm)</source>
        <translation>Inlay-&amp;Randbreite (mm)</translation>
    </message>
    <message>
        <source>Booklet offset &amp;X (mm)</source>
        <translation>Booklet-Versatz &amp;X (mm)</translation>
    </message>
    <message>
        <source>Booklet offset &amp;Y (mm)</source>
        <translation>Booklet-Versatz &amp;Y (mm)</translation>
    </message>
    <message>
        <source>Inlay offset &amp;1 X (mm)</source>
        <translation>Inlay-Versatz &amp;1 X (mm)</translation>
    </message>
    <message>
        <source>&amp;Inlay offset 1 Y (mm)</source>
        <translation>&amp;Inlay-Versatz 1 Y (mm)</translation>
    </message>
    <message>
        <source>Inlay offset &amp;2 X (mm)</source>
        <translation>Inlay-Versatz &amp;2 X (mm)</translation>
    </message>
    <message>
        <source>I&amp;nlay offset 2 Y (mm)</source>
        <translation>I&amp;nlay-Versatz 2 Y (mm)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Print frame</source>
        <translation>Rahmen drucken</translation>
    </message>
    <message>
        <source>Double sided booklet (landscape)</source>
        <translation>Doppelseitiges Booklet (Querformat)</translation>
    </message>
    <message>
        <source>Print test booklet</source>
        <translation>Test-Booklet drucken</translation>
    </message>
    <message>
        <source>Print test inlay 1</source>
        <translation>Test-Inlay 1 drucken</translation>
    </message>
    <message>
        <source>Print test inlay 2</source>
        <translation>Test-Inlay 2 drucken</translation>
    </message>
    <message>
        <source>Unable to print &apos;%1&apos; on %2.</source>
        <translation>&apos;%1&apos; kann nicht auf %2 gedruckt werden.</translation>
    </message>
    <message>
        <source>the default printer</source>
        <translation>dem Standarddrucker</translation>
    </message>
    <message>
        <source>spooler</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Currently printing</source>
        <translation>Es wird gedruckt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; on</source>
        <translation>&apos;%1&apos; auf</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>Edit Disc</source>
        <translation>Datenträger bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tembroline Help</source>
        <translation>Tembroline-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Tembroline Help - </source>
        <translation>Tembroline-Hilfe - </translation>
    </message>
    <message>
        <source>Reading %1 - %2 entries so far (Esc cancels)</source>
        <translation>Lese %1 - bisher %2 Einträge (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Reading the folder was cancelled; nothing was added.</source>
        <translation>Das Einlesen des Ordners wurde abgebrochen; nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Finden</translation>
    </message>
    <message>
        <source>Find (Ctrl+F)</source>
        <translation>Finden (Strg+F)</translation>
    </message>
    <message>
        <source>Find in every open and recent catalogue</source>
        <translation>In allen offenen und zuletzt benutzten Katalogen finden</translation>
    </message>
    <message>
        <source>Clear find</source>
        <translation>Suchtext löschen</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>The catalogue %s no longer exists. It is dropped from the recent catalogues.</source>
        <translation>Der Katalog %s existiert nicht mehr. Er wird aus den zuletzt benutzten Katalogen entfernt.</translation>
    </message>
    <message>
        <source>Opens this catalogue</source>
        <translation>Öffnet diesen Katalog</translation>
    </message>
    <message>
        <source>The disc or the file of this hit is no longer in the catalog.</source>
        <translation>Der Datenträger oder die Datei dieses Treffers ist nicht mehr im Katalog.</translation>
    </message>
    <message>
        <source>Catalog &apos;%s&apos; is being written by another program (such as tembroline-cli scan).
Press OK to save once it has finished, or Cancel.</source>
        <translation>Katalog &apos;%s&apos; wird gerade von einem anderen Programm geschrieben (etwa tembroline-cli scan).
OK speichert, sobald es fertig ist, Abbrechen bricht ab.</translation>
    </message>
    <message>
        <source>The disc of this hit has changed since it was found. Search again to see it.</source>
        <translation>Der Datenträger dieses Treffers hat sich seit dem Finden geändert. Suchen Sie erneut, um ihn zu sehen.</translation>
    </message>
    <message>
        <source>The catalogue of this hit is no longer open.</source>
        <translation>Der Katalog dieses Treffers ist nicht mehr geöffnet.</translation>
    </message>
    <message>
        <source>Find results</source>
        <translation>Fundstellen</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Stand der Suche</translation>
    </message>
    <message>
        <source>&amp;Open catalogues only</source>
        <translation>Nur &amp;offene Kataloge</translation>
    </message>
    <message>
        <source>Open catalogues only</source>
        <translation>Nur offene Kataloge</translation>
    </message>
    <message>
        <source>Searching... %1 hits</source>
        <translation>Suche... %1 Treffer</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche...</translation>
    </message>
    <message>
        <source>1 hit</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>in 1 disc</source>
        <translation>auf 1 Datenträger</translation>
    </message>
    <message>
        <source>in %1 discs</source>
        <translation>auf %1 Datenträgern</translation>
    </message>
    <message>
        <source>%1 %2 (%3 ms)</source>
        <translation>%1 %2 (%3 ms)</translation>
    </message>
    <message>
        <source>Saving &apos;%s&apos; was cut off before it ended; a complete copy of what was being saved was kept as &apos;%s&apos;.
Restore the file from this copy?
(No drops the copy, Cancel asks again at the next start.)</source>
        <translation>Das Speichern von &apos;%s&apos; wurde vor dem Ende abgebrochen; eine vollständige Kopie des Gespeicherten wurde als &apos;%s&apos; aufbewahrt.
Die Datei aus dieser Kopie wiederherstellen?
(Nein verwirft die Kopie, Abbrechen fragt beim nächsten Start erneut.)</translation>
    </message>
    <message>
        <source>Catalog &apos;%s&apos; had unsaved changes when the program was ended; they were kept as &apos;%s&apos;.
Open them now?
(No drops them, Cancel asks again at the next start.)</source>
        <translation>Katalog &apos;%s&apos; hatte beim Beenden des Programms ungespeicherte Änderungen; sie wurden als &apos;%s&apos; aufbewahrt.
Jetzt öffnen?
(Nein verwirft sie, Abbrechen fragt beim nächsten Start erneut.)</translation>
    </message>
    <message>
        <source>The file could not be restored; the copy is kept.</source>
        <translation>Die Datei konnte nicht wiederhergestellt werden; die Kopie bleibt erhalten.</translation>
    </message>
    <message>
        <source>&amp;Update disc...</source>
        <translation>Datenträger aktualisie&amp;ren...</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ohne Bezeichnung)</translation>
    </message>
    <message>
        <source>%1 %2   %3   %4 MB used</source>
        <translation>%1 %2   %3   %4 MB belegt</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>No removable medium or disc is mounted.</source>
        <translation>Kein Wechselmedium und kein Datenträger ist eingehängt.</translation>
    </message>
    <message>
        <source>&amp;Mounted media and discs:</source>
        <translation>&amp;Eingehängte Medien und Datenträger:</translation>
    </message>
    <message>
        <source>Mounted media and discs</source>
        <translation>Eingehängte Medien und Datenträger</translation>
    </message>
    <message>
        <source>&amp;Read medium</source>
        <translation>Medium &amp;lesen</translation>
    </message>
    <message>
        <source>Read medium</source>
        <translation>Medium lesen</translation>
    </message>
    <message>
        <source>&amp;Folder…</source>
        <translation>&amp;Ordner…</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Disc &amp;image…</source>
        <translation>Datenträger&amp;abbild…</translation>
    </message>
    <message>
        <source>Disc image</source>
        <translation>Datenträgerabbild</translation>
    </message>
    <message>
        <source>Disc images (*.iso;*.img;*.udf)|*.iso;*.img;*.udf|All files|*.*|</source>
        <translation>Datenträgerabbilder (*.iso;*.img;*.udf)|*.iso;*.img;*.udf|Alle Dateien|*.*|</translation>
    </message>
    <message>
        <source>Update disc &apos;%1&apos; from</source>
        <translation>Datenträger &apos;%1&apos; aktualisieren aus</translation>
    </message>
    <message>
        <source>No changes: the disc &apos;%1&apos; is as it was read.</source>
        <translation>Keine Änderungen: Der Datenträger &apos;%1&apos; ist, wie er eingelesen wurde.</translation>
    </message>
    <message>
        <source>Update the disc &apos;%1&apos;?</source>
        <translation>Den Datenträger &apos;%1&apos; aktualisieren?</translation>
    </message>
    <message>
        <source>The disc image &apos;%1&apos; cannot be read</source>
        <translation>Das Datenträgerabbild &apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be read</source>
        <translation>Der Ordner &apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>: %1.</source>
        <translation>: %1.</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Keine gewöhnliche Datei: %1</translation>
    </message>
    <message>
        <source>This disc is probably already in the catalog as &quot;%1&quot;.

Update &quot;%1&quot; from it instead? (No adds it as a new disc.)</source>
        <translation>Dieser Datenträger ist wahrscheinlich schon als &quot;%1&quot; im Katalog.

Stattdessen &quot;%1&quot; damit aktualisieren? (Nein fügt ihn als neuen Datenträger hinzu.)</translation>
    </message>
    <message>
        <source>List &amp;archive contents</source>
        <translation>&amp;Archivinhalte aufnehmen</translation>
    </message>
    <message>
        <source>List archive contents</source>
        <translation>Archivinhalte aufnehmen</translation>
    </message>
    <message>
        <source>Record each zip, 7z, tar or rar file as a folder holding its entries</source>
        <translation>Jede zip-, 7z-, tar- oder rar-Datei als Ordner mit ihren Einträgen aufnehmen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Archives recorded as plain files: %1</source>
        <translation>Als einfache Dateien aufgenommene Archive: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
</TS>
