<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>Parvane</name>
    <message>
        <source>&amp;About Parvane...</source>
        <translation>&amp;Info über Parvane...</translation>
    </message>
    <message>
        <source>Please start from Kavelo utility.</source>
        <translation>Bitte starten Sie das Programm über Kavelo.</translation>
    </message>
    <message>
        <source>Already exists.
Do you want to overwrite it?</source>
        <translation>Ist bereits vorhanden.
Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Failed to save. This file is read only.&#xd;
Please change the attribute or package name.</source>
        <translation>Speichern fehlgeschlagen. Die Datei ist schreibgeschützt.&#xd;
Bitte ändern Sie das Attribut oder den Paketnamen.</translation>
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
        <source>Save changed to %s ?</source>
        <translation>Änderungen an %s speichern?</translation>
    </message>
    <message>
        <source>Failed to save. No layout is set. &#xd;
Please set more than one layout.</source>
        <translation>Speichern fehlgeschlagen. Es ist kein Layout festgelegt. &#xd;
Bitte legen Sie mindestens ein Layout fest.</translation>
    </message>
    <message>
        <source>Failed to save. The package name is not set.</source>
        <translation>Speichern fehlgeschlagen. Es ist kein Paketname festgelegt.</translation>
    </message>
    <message>
        <source>Failed to save. This file is hidden.&#xd;
Please change the attribute or package name.</source>
        <translation>Speichern fehlgeschlagen. Die Datei ist versteckt.&#xd;
Bitte ändern Sie das Attribut oder den Paketnamen.</translation>
    </message>
    <message>
        <source>Full bleed print</source>
        <translation>Randloser Druck</translation>
    </message>
    <message>
        <source>%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)</source>
        <translation>%s (%.2fx%.2f Zoll) (%dx%d mm) (%dx%d Pixel)</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save the file. Please check the file.</source>
        <translation>Die Datei konnte nicht gespeichert werden. Bitte prüfen Sie die Datei.</translation>
    </message>
    <message>
        <source>The specified package name is not available.
Please change the name.</source>
        <translation>Der angegebene Paketname ist nicht zulässig.
Bitte ändern Sie den Namen.</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Pre-installed/Custom</source>
        <translation>Vorinstalliert/Eigene</translation>
    </message>
    <message>
        <source>Print quantity</source>
        <translation>Druckanzahl</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Pre-installed</source>
        <translation>Vorinstalliert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Package name</source>
        <translation>Paketname</translation>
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
        <source>%1 section(s) of this package file could not be read.
Saving the package will remove them from the file.</source>
        <translation>%1 Abschnitt(e) dieser Paketdatei konnten nicht gelesen werden.
Beim Speichern des Pakets werden sie aus der Datei entfernt.</translation>
    </message>
    <message>
        <source>Failed to open the file.
It is larger than %1 bytes, more than any package file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.
Sie ist größer als %1 Byte, mehr als jede Paketdatei.</translation>
    </message>
    <message>
        <source>Failed to save. The name of layout %1 cannot be stored in a package file as it is.
Please remove this layout.</source>
        <translation>Speichern fehlgeschlagen. Der Name von Layout %1 kann nicht unverändert in einer Paketdatei gespeichert werden.
Bitte entfernen Sie dieses Layout.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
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
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About Parvane..</source>
        <translation>&amp;Info über Parvane..</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit package settings</source>
        <translation>Paketeinstellungen bearbeiten</translation>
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
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Package name:</source>
        <translation>Paketname:</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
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
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open package</source>
        <translation>Paket öffnen</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Template type</source>
        <translation>Vorlagentyp</translation>
    </message>
    <message>
        <source>Logo Template</source>
        <translation>Logovorlage</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>About Parvane</source>
        <translation>Info über Parvane</translation>
    </message>
    <message>
        <source>Parvane, Version 2.01</source>
        <translation>Parvane, Version 2.01</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Thumbnails</source>
        <translation>&amp;Miniaturansichten</translation>
    </message>
</context>
</TS>
