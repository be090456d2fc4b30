<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Dokumenttyp</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>IQAnimationBound</name>
    <message numerus="yes">
        <source>The animation is too large to convert: %Ln frames of %1 x %2 pixels. At most %3 megapixels can be converted for all frames together.</source>
        <translation>
            <numerusform>Die Animation ist zu groß für die Konvertierung: %Ln Einzelbild mit %1 x %2 Pixeln. Für alle Einzelbilder zusammen können höchstens %3 Megapixel konvertiert werden.</numerusform>
            <numerusform>Die Animation ist zu groß für die Konvertierung: %Ln Einzelbilder mit %1 x %2 Pixeln. Für alle Einzelbilder zusammen können höchstens %3 Megapixel konvertiert werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Stapelkonvertierung abgebrochen. Vor dem Abbruch geschriebene Dateien: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Stapelkonvertierung abgeschlossen. Konvertiert: %1 von %2. Geschriebene Dateien: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 enthält nur die vor dem Abbruch geschriebenen Einzelbilder.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Nicht konvertiert:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Nicht konvertiert oder aus beschädigten Dateien konvertiert:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Aus beschädigten Dateien konvertiert:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Komprimierung:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Stapelkonvertierung</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Vorhandene Dateien überschreiben</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Der ausgewählte Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Für den ausgewählten Ordner fehlt die Schreibberechtigung.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>wird nicht konvertiert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n Datei)</numerusform>
            <numerusform>%1 … %2 (%n Dateien)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Drehen &amp; Spiegeln</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Text-Wasserzeichen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Bild-Wasserzeichen</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Option:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Dateien direkt umbenennen.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Umbenennen und in Ordner kopieren.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Stapelumbenennung</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Ursprünglicher Name</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Beginnen mit:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Der ausgewählte Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Für den ausgewählten Ordner fehlt die Schreibberechtigung.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Eine Datei dieses Namens ist bereits vorhanden; der nächste freie Name wird verwendet.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>Der neue Name, das Präfix oder das Suffix enthält ein Ordnertrennzeichen.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Die Datei kann nicht als Bild gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Die Datei enthält %Ln Einzelbild; höchstens %1 werden als einzelne Bilder geschrieben. Konvertieren Sie sie in GIF oder VovU, um sie als Animation zu behalten.</numerusform>
            <numerusform>Die Datei enthält %Ln Einzelbilder; höchstens %1 werden als einzelne Bilder geschrieben. Konvertieren Sie sie in GIF oder VovU, um sie als Animation zu behalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Die Datei konnte nicht innerhalb von %n Sekunde gelesen werden.</numerusform>
            <numerusform>Die Datei konnte nicht innerhalb von %n Sekunden gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>Zum Lesen braucht die Datei mehr als %1 MB.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>Das Leseprogramm ist an dieser Datei gescheitert.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Das Leseprogramm für diese Dateiart konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Es ist kein Ausgabeordner gewählt.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Zum Lesen braucht das Bild mehr als %1 MB Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Dieses Format wird bei der Stapelverarbeitung nicht geschrieben.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Die konvertierte Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Die konvertierte Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Ein GIF braucht auf jeder Seite mindestens 16 Pixel.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n von %1 Einzelbildern kann nicht gelesen werden und fehlt.</numerusform>
            <numerusform>%n von %1 Einzelbildern können nicht gelesen werden und fehlen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>Die Datei ist beschädigt: ein Teil des Bildes fehlt.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Die aktuelle Datei kann nicht geöffnet werden. Sie ist entweder beschädigt oder wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Stapelkonvertierung</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Symbol-Editor</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>KI-Superauflösung</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Gedrückt halten, um das Originalbild anzuzeigen.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Möchten Sie es wirklich entfernen? (Die Originaldatei bleibt erhalten.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Die Datei konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Breite und Höhe des Bildes sind nicht gleich. Bitte ändern Sie die Größe und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Komprimierung:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Option:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Aktuelles Einzelbild exportieren</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Alle Einzelbilder exportieren</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Konvertierungseinstellungen anwenden</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Der ausgewählte Ordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Für den ausgewählten Ordner fehlt die Schreibberechtigung.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie es ersetzen?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Geschriebene Dateien: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Export abgeschlossen.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Zum Lesen braucht das Bild mehr als %1 MB Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>Das Bild enthält weit mehr Bilddaten, als seine Größe braucht; es wird daher nicht gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>Die JPEG-Datei besteht aus mehr als %n Scan, weit mehr, als ein Bild braucht; sie wird daher nicht gelesen.</numerusform>
            <numerusform>Die JPEG-Datei besteht aus mehr als %n Scans, weit mehr, als ein Bild braucht; sie wird daher nicht gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Die komprimierte SVG-Datei entpackt sich zu mehr als %1 MB; sie wird daher nicht gelesen.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>Die MNG-Datei zeichnet mehr als %1 Megapixel ohne Pause (ihre Bilder und Schleifen zusammen); sie wird daher nicht gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Die ICNS-Datei besteht aus mehr als %n Block, weit mehr, als ein Symbol braucht; sie wird daher nicht gelesen.</numerusform>
            <numerusform>Die ICNS-Datei besteht aus mehr als %n Blöcken, weit mehr, als ein Symbol braucht; sie wird daher nicht gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Die ICO-Datei führt mehr als %n Bild auf, weit mehr, als ein Symbol braucht; sie wird daher nicht gelesen.</numerusform>
            <numerusform>Die ICO-Datei führt mehr als %n Bilder auf, weit mehr, als ein Symbol braucht; sie wird daher nicht gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>Eine Seite der TIFF-Datei besteht aus JPEG-Streifen oder -Kacheln, die zusammen mehr Scans haben, als ein Bild ihrer Größe haben darf (höchstens %n); sie wird daher nicht gelesen.</numerusform>
            <numerusform>Eine Seite der TIFF-Datei besteht aus JPEG-Streifen oder -Kacheln, die zusammen mehr Scans haben, als ein Bild ihrer Größe haben darf (höchstens %n); sie wird daher nicht gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Die Texte, Farbprofile und Kameradaten des Bildes ergeben beim Lesen mindestens %1 MB, mehr als die %2 MB, die ein Bild tragen darf; es wird daher nicht gelesen.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>Die TIFF-Datei ist in %1 Streifen oder Kacheln geteilt, weit mehr, als ein Bild dieser Größe braucht; sie wird daher nicht gelesen.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>Ein Text oder die Kameradaten des Bildes sind größer als die %1 MB, die ein Leser in einem Stück annimmt; es wird daher nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Symbolgrößen einschließen:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Die Qualität ist möglicherweise gering.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Symbol-Editor</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Symbol speichern</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Stapelumbenennung</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Ausgewählte Bilder konvertieren</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Alle Bilder konvertieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n Foto</numerusform>
            <numerusform>%n Fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 ist noch als %2 verborgen</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>Die Aufzeichnung liegt nun unter %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>Die Aufzeichnung einer abgebrochenen Umbenennung wurde ungelesen beiseitegelegt, da sie keine Umbenennung dieses Programms beschreibt.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Keine Datei wurde umbenannt: Der Plan, mit dem sich eine abgebrochene Umbenennung zu Ende führen oder rückgängig machen lässt, konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Eine abgebrochene Umbenennung wurde zu Ende geführt: %n Datei hat ihren neuen Namen erhalten.</numerusform>
            <numerusform>Eine abgebrochene Umbenennung wurde zu Ende geführt: %n Dateien haben ihre neuen Namen erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Eine Umbenennung wurde abgebrochen, als jede Datei schon ihren neuen Namen hatte, daher musste keine Datei verschoben werden.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Eine abgebrochene Umbenennung wurde rückgängig gemacht: %n Datei hat ihren alten Namen zurückerhalten.</numerusform>
            <numerusform>Eine abgebrochene Umbenennung wurde rückgängig gemacht: %n Dateien haben ihre alten Namen zurückerhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Eine Umbenennung wurde abgebrochen, bevor eine Datei verschoben war, daher musste keine Datei verschoben werden.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n Umbenennung wurde abgebrochen.</numerusform>
            <numerusform>%n Umbenennungen wurden abgebrochen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n Datei hat ihren neuen Namen erhalten.</numerusform>
            <numerusform>%n Dateien haben ihre neuen Namen erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n Datei hat ihren alten Namen zurückerhalten.</numerusform>
            <numerusform>%n Dateien haben ihre alten Namen zurückerhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n Aufzeichnung wurde ungelesen beiseitegelegt, da sie keine Umbenennung dieses Programms beschreibt.</numerusform>
            <numerusform>%n Aufzeichnungen wurden ungelesen beiseitegelegt, da sie keine Umbenennung dieses Programms beschreiben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n Datei konnte nicht umbenannt werden.</numerusform>
            <numerusform>%n Dateien konnten nicht umbenannt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n davon bleibt unter einem verborgenen Namen, bis der nächste Start oder die nächste Umbenennung sie erneut zurückzulegen versucht.</numerusform>
            <numerusform>%n davon bleiben unter verborgenen Namen, bis der nächste Start oder die nächste Umbenennung sie erneut zurückzulegen versucht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n in einer beiseitegelegten Aufzeichnung genannte Datei bleibt unter einem verborgenen Namen; die Details sagen, wo.</numerusform>
            <numerusform>%n in einer beiseitegelegten Aufzeichnung genannte Dateien bleiben unter verborgenen Namen; die Details sagen, wo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt, da sie nicht mehr da war: Ein anderes Programm hat sie verschoben oder gelöscht.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt, da sie nicht mehr da waren: Ein anderes Programm hat sie verschoben oder gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt, da ihr neuer Name länger wäre, als das Dateisystem erlaubt.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt, da ihr neuer Name länger wäre, als das Dateisystem erlaubt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt, da inzwischen eine andere Datei ihren neuen Namen belegt hat.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt, da inzwischen andere Dateien ihre neuen Namen belegt haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt, da Sie keine Rechte haben, ihren Ordner zu ändern.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt, da Sie keine Rechte haben, ihren Ordner zu ändern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt, da ihr Ordner schreibgeschützt ist.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt, da ihr Ordner schreibgeschützt ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt, da der Datenträger voll ist.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt, da der Datenträger voll ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt, da der Datenträger nicht gelesen oder beschrieben werden konnte.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt, da der Datenträger nicht gelesen oder beschrieben werden konnte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt: %1.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 behält ihren Namen</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 ist jetzt %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 wurde nicht dort gefunden, wo sie war; der nächste Start oder die nächste Umbenennung sucht dort erneut danach</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 wurde unter keinem ihrer Namen gefunden</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 wurde unter keinem ihrer Namen gefunden; %2 könnte sie sein, von einem anderen Programm überspeichert</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n Datei wurde nicht dort gefunden, wo sie war, da ihr Ordner fehlt, verschoben wurde, leer ist oder auf einem nicht eingehängten Datenträger liegt. Die Aufzeichnung bleibt erhalten, und der nächste Start oder die nächste Umbenennung sucht dort erneut danach; die Details sagen, wo sie war.</numerusform>
            <numerusform>%n Dateien wurden nicht dort gefunden, wo sie waren, da ihr Ordner fehlt, verschoben wurde, leer ist oder auf einem nicht eingehängten Datenträger liegt. Die Aufzeichnung bleibt erhalten, und der nächste Start oder die nächste Umbenennung sucht dort erneut danach; die Details sagen, wo sie waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n Datei bleibt unter einem verborgenen Namen, da andere Dateien ihre beiden Namen belegen; der nächste Start oder die nächste Umbenennung versucht es erneut.</numerusform>
            <numerusform>%n Dateien bleiben unter verborgenen Namen, da andere Dateien ihre beiden Namen belegen; der nächste Start oder die nächste Umbenennung versucht es erneut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n Datei ist außer Reichweite: An der Stelle ihres Ordners steht jetzt ein anderer Ordner oder Datenträger. Der Eintrag bleibt erhalten, und der nächste Start oder die nächste Umbenennung sucht dort erneut nach ihr; die Details nennen, wo sie war.</numerusform>
            <numerusform>%n Dateien sind außer Reichweite: An der Stelle ihres Ordners steht jetzt ein anderer Ordner oder Datenträger. Der Eintrag bleibt erhalten, und der nächste Start oder die nächste Umbenennung sucht dort erneut nach ihnen; die Details nennen, wo sie waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n Datei bleibt unter einem verborgenen Namen, da ihr Datenträger schreibgeschützt ist; der nächste Start oder die nächste Umbenennung versucht es erneut.</numerusform>
            <numerusform>%n Dateien bleiben unter verborgenen Namen, da ihr Datenträger schreibgeschützt ist; der nächste Start oder die nächste Umbenennung versucht es erneut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n Datei wurde unter keinem ihrer Namen gefunden: Ein anderes Programm hat sie verschoben oder gelöscht; die Details nennen sie.</numerusform>
            <numerusform>%n Dateien wurden unter keinem ihrer Namen gefunden: Ein anderes Programm hat sie verschoben oder gelöscht; die Details nennen sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Wurde ihr Ordner endgültig gelöscht, legt „Nicht mehr suchen“ die Aufzeichnung beiseite.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>Die Aufzeichnung einer abgebrochenen Umbenennung war beschädigt und wurde so weit wie möglich gelesen; die Dateien, die sie verborgen hatte, wurden an ihren verborgenen Namen gesucht.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Eine abgebrochene Umbenennung ließ sich noch nicht in Ordnung bringen.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Eine abgebrochene Umbenennung ließ sich weder zu Ende führen noch rückgängig machen.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n Datei wurde verschoben; die Details sagen, wohin.</numerusform>
            <numerusform>%n Dateien wurden verschoben; die Details sagen, wohin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n Datei hat jetzt ihren neuen Namen und die übrigen ihre alten, da andere Dateien Namen belegen, die der Rest braucht; die Details nennen jede.</numerusform>
            <numerusform>%n Dateien haben jetzt ihre neuen Namen und die übrigen ihre alten, da andere Dateien Namen belegen, die der Rest braucht; die Details nennen jede.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n Aufzeichnung davon war beschädigt und wurde so weit wie möglich gelesen.</numerusform>
            <numerusform>%n Aufzeichnungen davon waren beschädigt und wurden so weit wie möglich gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n Datei wurde nicht umbenannt: Ein anderes Programm hat ihren Ordner oder einen anderen Ordner der Umbenennung währenddessen verschoben oder gelöscht, daher wurde die Umbenennung angehalten.</numerusform>
            <numerusform>%n Dateien wurden nicht umbenannt: Ein anderes Programm hat ihren Ordner oder einen anderen Ordner der Umbenennung währenddessen verschoben oder gelöscht, daher wurde die Umbenennung angehalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Nicht mehr suchen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n Datei hatte ihren neuen Namen, bevor sie angehalten wurde.</numerusform>
            <numerusform>%n Dateien hatten ihre neuen Namen, bevor sie angehalten wurde.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>Der Ordner %1 wurde nicht wiedergefunden.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>Der Ordner %1 ist jetzt %2; die Dateien sind dort.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Sein Farbprofil von %1 MB ist größer, als eine %2-Datei fassen kann, und wurde weggelassen.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>Das Bild hat %1 x %2 Pixel und ist zu groß für eine %3-Datei: Sie fasst höchstens %Ln Pixel je Seite.</numerusform>
            <numerusform>Das Bild hat %1 x %2 Pixel und ist zu groß für eine %3-Datei: Sie fasst höchstens %Ln Pixel je Seite.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Wasserzeichen auswählen</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>der Bildbreite</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>der Bildhöhe</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>des Wasserzeichens</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Öffnen fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Die temporäre Datei lässt sich nicht sperren: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Dieses Format kann hier nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Ein GIF braucht auf jeder Seite mindestens 16 Pixel.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Das konvertierte Bild konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... und %1 weitere (siehe Details).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Dies ist ein Ordner, keine Bilddatei.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Dies ist eine Pipe, ein Socket oder ein Gerät, keine Bilddatei.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Beginnen mit:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Ursprünglicher Name</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>zu viele Dateien für eine Umbenennung</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Nach Breite</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Nach Höhe</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>Pixel/Zoll</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Kleine Bilder vergrößern</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Prozent:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>Rotate:</source>
        <translation>Drehen:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spiegeln:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>of image width</source>
        <translation>der Bildbreite</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
</context>
<context>
    <name>IQWebpSavingHelper</name>
    <message>
        <source>There is not enough memory to encode the VovU file.</source>
        <translation>Der Speicher reicht nicht aus, um die VovU-Datei zu kodieren.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>Der VovU-Kodierer kann dieses Bild nicht kodieren.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Ziehen Sie Ihre Fotos hierhin</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Wird abgebrochen…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Produkt-FAQ</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kundendienst kontaktieren</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Die Sprache wurde erfolgreich umgestellt. Bitte starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Das Programm konnte nicht neu gestartet werden. Die neue Sprache wird beim nächsten Start verwendet.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Keine Drucker gefunden&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Seitenausrichtung:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Farbmodus:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Drucken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Speicherort für PDF wählen</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Wasserzeichen auswählen</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Alle Bilder</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Voreinstellung hinzufügen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Voreinstellung entfernen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Voreinstellungen sind nicht verfügbar: Die Datenbank der Voreinstellungen kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Diese Voreinstellung existiert nicht mehr.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Diese Voreinstellung ist beschädigt und kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Bitte geben Sie einen Namen für die Voreinstellung ein:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Bitte geben Sie einen Namen für die Voreinstellung ein.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Eine Voreinstellung mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Die Voreinstellung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Möchten Sie diese Voreinstellung entfernen?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Die Voreinstellung konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
</context>
</TS>
