<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About %1</source>
        <translation>Info über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Templates of ID photos and print sheets</source>
        <translation>Vorlagen für Passfotos und Druckbögen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAreaInfoBar</name>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>w</source>
        <translation>B</translation>
    </message>
    <message>
        <source>h</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>CChildFrame</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>CLogoBar</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Add Logo</source>
        <translation>Logo hinzufügen</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Bilddatei öffnen</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export Proof...</source>
        <translation>Probedruck &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print Proof...</source>
        <translation>Probedruck &amp;drucken...</translation>
    </message>
    <message>
        <source>Recent Templates</source>
        <translation>Zuletzt verwendete Vorlagen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tessmark...</source>
        <translation>&amp;Info über Tessmark...</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>CNewSheetDlg</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>ID Photo</source>
        <translation>Passfoto</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Free style</source>
        <translation>Freie Gestaltung</translation>
    </message>
    <message>
        <source>a: Photo size (width)</source>
        <translation>a: Fotogröße (Breite)</translation>
    </message>
    <message>
        <source>b: Photo size (height)</source>
        <translation>b: Fotogröße (Höhe)</translation>
    </message>
    <message>
        <source>c: Head line</source>
        <translation>c: Kopflinie</translation>
    </message>
    <message>
        <source>d: Face size</source>
        <translation>d: Gesichtsgröße</translation>
    </message>
    <message>
        <source>Mergin for cut (mm)</source>
        <translation>Schnittrand (mm)</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Number of photos</source>
        <translation>Anzahl der Fotos</translation>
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
        <source>Save ID Photo Setting</source>
        <translation>Passfoto-Einstellung speichern</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Vorlagenname:</translation>
    </message>
    <message>
        <source>Photo type</source>
        <translation>Fototyp</translation>
    </message>
    <message>
        <source>Initial photo settings</source>
        <translation>Fotoeinstellungen</translation>
    </message>
</context>
<context>
    <name>COpenDlg</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>COpenPassportDlg</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProofFileDialog</name>
    <message>
        <source>Export Proof</source>
        <translation>Probedruck exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>&amp;Guides (head and chin lines of ID photos)</source>
        <translation>&amp;Hilfslinien (Kopf- und Kinnlinie der Passfotos)</translation>
    </message>
</context>
<context>
    <name>ProofPrintDialog</name>
    <message>
        <source>Print Proof</source>
        <translation>Probedruck drucken</translation>
    </message>
    <message>
        <source>Proof</source>
        <translation>Probedruck</translation>
    </message>
    <message>
        <source>&amp;Fit to page</source>
        <translation>An Seite &amp;anpassen</translation>
    </message>
    <message>
        <source>G&amp;uides (head and chin lines of ID photos)</source>
        <translation>&amp;Hilfslinien (Kopf- und Kinnlinie der Passfotos)</translation>
    </message>
    <message>
        <source>Without &quot;Fit to page&quot; the sheet is printed at its true size, centred on the page, so that it can be checked with a ruler.</source>
        <translation>Ohne „An Seite anpassen“ wird der Bogen in seiner wahren Größe mittig auf die Seite gedruckt, sodass er mit einem Lineal geprüft werden kann.</translation>
    </message>
</context>
<context>
    <name>CPhotoInfoBar</name>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Add Passport Photo</source>
        <translation>Passfoto hinzufügen</translation>
    </message>
    <message>
        <source>Add Free Size Photo</source>
        <translation>Foto freier Größe hinzufügen</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>ID Photo</source>
        <translation>Passfoto</translation>
    </message>
    <message>
        <source>Head line</source>
        <translation>Kopflinie</translation>
    </message>
    <message>
        <source>Face size</source>
        <translation>Gesichtsgröße</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>CSaveAsDlg</name>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSaveIDPhotoSettingDlg</name>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Template name:</source>
        <translation>Vorlagenname:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>"%1" is the name the settings file keeps for its printer. Please choose another name.</source>
        <translation>„%1“ ist der Name, den die Einstellungsdatei für ihren Drucker verwendet. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>CTemplateInfoBar</name>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Add trim marks</source>
        <translation>Schnittmarken hinzufügen</translation>
    </message>
    <message>
        <source>Add file information</source>
        <translation>Dateiinformationen hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Number of areas</source>
        <translation>Anzahl der Bereiche</translation>
    </message>
    <message>
        <source>Margin for cut (mm)</source>
        <translation>Schnittrand (mm)</translation>
    </message>
</context>
<context>
    <name>CTextBar</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
</context>
<context>
    <name>CThumbnailBar</name>
    <message>
        <source>Thumbnail</source>
        <translation>Miniaturbild</translation>
    </message>
    <message>
        <source>Auto-create thumbnail</source>
        <translation>Miniaturbild automatisch erstellen</translation>
    </message>
    <message>
        <source>Text on thumbnail</source>
        <translation>Text auf dem Miniaturbild</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>Text hinzufügen</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>The name cannot contain the character %1. Names may use the letters A-Z and a-z, the digits and these signs: ! # $ % &amp; ' ( ) + , - . ; = @ [ ] _ ` { } ~</source>
        <translation>Der Name darf das Zeichen %1 nicht enthalten. Erlaubt sind die Buchstaben A-Z und a-z, die Ziffern und diese Zeichen: ! # $ % &amp; ' ( ) + , - . ; = @ [ ] _ ` { } ~</translation>
    </message>
    <message>
        <source>The name cannot contain the character %1: the printer's files are written in Windows-1252, which has no such character.</source>
        <translation>Der Name darf das Zeichen %1 nicht enthalten: Die Dateien des Druckers werden in Windows-1252 geschrieben, das dieses Zeichen nicht kennt.</translation>
    </message>
    <message>
        <source>The name cannot end with ".": the memory card would drop it and store another name.</source>
        <translation>Der Name darf nicht auf „.“ enden: Die Speicherkarte würde den Punkt weglassen und einen anderen Namen speichern.</translation>
    </message>
    <message>
        <source>The name cannot begin with ".": such files are hidden on Linux and do not show in the file views.</source>
        <translation>Der Name darf nicht mit „.“ beginnen: Solche Dateien sind unter Linux versteckt und erscheinen nicht in den Dateiansichten.</translation>
    </message>
    <message>
        <source>The name "%1" is the name of a device on the memory card, which no file can bear. Please choose another name.</source>
        <translation>„%1“ ist der Name eines Geräts auf der Speicherkarte, den keine Datei tragen kann. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>Der Name ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The name "%1" cannot be stored as it is: the file would give it back as "%2". Please remove the quotes around it or shorten it.</source>
        <translation>Der Name „%1“ lässt sich so nicht speichern: Die Datei gäbe ihn als „%2“ zurück. Bitte entfernen Sie die Anführungszeichen um den Namen oder kürzen Sie ihn.</translation>
    </message>
</context>
<context>
    <name>Tessmark</name>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>OLE initialization failed.  Make sure that the OLE libraries are the correct version.</source>
        <translation>Die OLE-Initialisierung ist fehlgeschlagen. Stellen Sie sicher, dass die OLE-Bibliotheken in der richtigen Version vorliegen.</translation>
    </message>
    <message>
        <source>Exceeding the max number of image areas.</source>
        <translation>Die höchste Anzahl an Bildbereichen ist überschritten.</translation>
    </message>
    <message>
        <source>Invalid parameters.</source>
        <translation>Ungültige Parameter.</translation>
    </message>
    <message>
        <source>Failed to save. Areas are overlapped.</source>
        <translation>Speichern fehlgeschlagen. Bereiche überlappen sich.</translation>
    </message>
    <message>
        <source>Failed to save. This file is read only.<byte value="xd"/>
Please change the attribute or template name</source>
        <translation>Speichern fehlgeschlagen. Die Datei ist schreibgeschützt.<byte value="xd"/>
Bitte ändern Sie das Attribut oder den Vorlagennamen</translation>
    </message>
    <message>
        <source>Failed to open the file. Invalid format.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Ungültiges Format.</translation>
    </message>
    <message>
        <source>The selected drive isn&apos;t supported.</source>
        <translation>Das ausgewählte Laufwerk wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The selected drive has no capacity.</source>
        <translation>Auf dem ausgewählten Laufwerk ist kein Speicherplatz frei.</translation>
    </message>
    <message>
        <source>Please start from Kavelo utility.</source>
        <translation>Bitte starten Sie das Programm über Kavelo.</translation>
    </message>
    <message>
        <source>Failed to save. There is no photo area.</source>
        <translation>Speichern fehlgeschlagen. Es gibt keinen Fotobereich.</translation>
    </message>
    <message>
        <source>%s
Already exists.
Do you want to overwrite it?</source>
        <translation>%s
Ist bereits vorhanden.
Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Failed to open image file.</source>
        <translation>Die Bilddatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to open image file. The image size is too large.</source>
        <translation>Die Bilddatei konnte nicht geöffnet werden. Das Bild ist zu groß.</translation>
    </message>
    <message>
        <source>Failed to open image file. The Progressive JPEG image is not supported.&quot;</source>
        <translation>Die Bilddatei konnte nicht geöffnet werden. Progressive JPEG-Bilder werden nicht unterstützt.&quot;</translation>
    </message>
    <message>
        <source>Failed to open image file. This JPEG image format is not supported.</source>
        <translation>Die Bilddatei konnte nicht geöffnet werden. Dieses JPEG-Bildformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>%s already in use.
Continue and replace existing file?</source>
        <translation>%s wird bereits verwendet.
Fortfahren und die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Passport Name</source>
        <translation>Passfotoformat</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>-- Free Size</source>
        <translation>-- Freie Größe</translation>
    </message>
    <message>
        <source>%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)</source>
        <translation>%s (%.2fx%.2f Zoll) (%dx%d mm) (%dx%d Pixel)</translation>
    </message>
    <message>
        <source>Failed to open image file. This BMP image format is not supported.</source>
        <translation>Die Bilddatei konnte nicht geöffnet werden. Dieses BMP-Bildformat wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Failed to save file. Not found logo file.</source>
        <translation>Speichern fehlgeschlagen. Logodatei nicht gefunden: </translation>
    </message>
    <message>
        <source>Picture Files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not in the configuration file
%2.
Please start from Kavelo utility.</source>
        <translation>Der Drucker &quot;%1&quot; ist in der Konfigurationsdatei
%2 nicht enthalten.
Bitte starten Sie das Programm über Kavelo.</translation>
    </message>
    <message>
        <source>%s has the name of the template&apos;s thumbnail, which it would overwrite.
Please choose a logo file or a template name that differs.</source>
        <translation>%s trägt den Namen des Miniaturbilds der Vorlage und würde es überschreiben.
Bitte wählen Sie eine Logodatei oder einen Vorlagennamen, die sich davon unterscheiden.</translation>
    </message>
    <message>
        <source>The logo file name %s cannot be written into the template: it holds characters outside Windows-1252 or blanks at its start or end, and the printer would not find the logo.
Please rename the file or choose another one.</source>
        <translation>Der Name der Logodatei %s lässt sich nicht in die Vorlage schreiben: Er enthält Zeichen außerhalb von Windows-1252 oder Leerzeichen am Anfang oder Ende, und der Drucker fände das Logo nicht.
Bitte benennen Sie die Datei um oder wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Verschieben mit Pfeiltasten</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Head Line</source>
        <translation>Kopflinie</translation>
    </message>
    <message>
        <source>Face Size</source>
        <translation>Gesichtsgröße</translation>
    </message>
    <message>
        <source>Photo Type</source>
        <translation>Fototyp</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>Add Logo</source>
        <translation>Logo hinzufügen</translation>
    </message>
    <message>
        <source>Delete Area</source>
        <translation>Bereich löschen</translation>
    </message>
    <message>
        <source>Logo File</source>
        <translation>Logodatei</translation>
    </message>
    <message>
        <source>Cut Margin</source>
        <translation>Schnittrand</translation>
    </message>
    <message>
        <source>Trim Marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Auto Thumbnail</source>
        <translation>Miniaturbild automatisch erstellen</translation>
    </message>
    <message>
        <source>Thumbnail Text On</source>
        <translation>Text auf dem Miniaturbild</translation>
    </message>
    <message>
        <source>Thumbnail Text</source>
        <translation>Text des Miniaturbilds</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>The custom settings file
%1
is larger than %2 bytes, more than any settings file. It is neither read nor changed.</source>
        <translation>Die Datei der eigenen Einstellungen
%1
ist größer als %2 Byte, mehr als jede Einstellungsdatei. Sie wird weder gelesen noch geändert.</translation>
    </message>
    <message>
        <source>A proof is written as a PDF or a PNG file, but the name
%1
ends in neither .pdf nor .png.</source>
        <translation>Ein Probedruck wird als PDF- oder PNG-Datei geschrieben, aber der Name
%1
endet weder auf .pdf noch auf .png.</translation>
    </message>
    <message>
        <source>The proof could not be written to
%1
The folder does not exist or may not be written to.</source>
        <translation>Der Probedruck konnte nicht geschrieben werden nach
%1
Der Ordner existiert nicht oder darf nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>The proof could not be written to
%1
The disk refused the data: it may be full, read-only or removed. A file of that name is left as it was.</source>
        <translation>Der Probedruck konnte nicht geschrieben werden nach
%1
Der Datenträger hat die Daten abgelehnt: Er ist vielleicht voll, schreibgeschützt oder entfernt. Eine Datei dieses Namens bleibt unverändert.</translation>
    </message>
    <message>
        <source>The proof could not be printed: the printer &quot;%1&quot; could not be started.</source>
        <translation>Der Probedruck konnte nicht gedruckt werden: Der Drucker „%1“ ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>The template %1 is no longer there:
%2
It may have been deleted or moved, or its card taken out. It is removed from the list of recent templates.</source>
        <translation>Die Vorlage %1 ist nicht mehr vorhanden:
%2
Sie wurde vielleicht gelöscht oder verschoben, oder ihre Karte wurde entnommen. Sie wird aus der Liste der zuletzt verwendeten Vorlagen entfernt.</translation>
    </message>
</context>
</TS>
