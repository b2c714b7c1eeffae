<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Kavelo</name>
    <message>
        <source>&amp;About Kavelo</source>
        <translation>&amp;Info über Kavelo</translation>
    </message>
    <message>
        <source>Das ausgewahlte Laufwerk wird nicht unterstutzt.</source>
        <translation>Das ausgewählte Laufwerk wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The selected drive has no capacity.</source>
        <translation>Auf dem ausgewählten Laufwerk ist kein Speicherplatz frei.</translation>
    </message>
    <message>
        <source>The inserted Wireless LAN SD card is for Camera.
Please insert the SD card from printer.</source>
        <translation>Die eingesetzte WLAN-SD-Karte ist für eine Kamera eingerichtet.
Bitte setzen Sie die SD-Karte des Druckers ein.</translation>
    </message>
    <message>
        <source>The configuration of the inserted Wireless LAN SD card is not correct.
Please check the card and setup it before use.</source>
        <translation>Die Konfiguration der eingesetzten WLAN-SD-Karte ist nicht korrekt.
Bitte prüfen Sie die Karte und richten Sie sie vor der Verwendung ein.</translation>
    </message>
    <message>
        <source>No Wireless LAN SD card found.
Please insert the card from printer.</source>
        <translation>Keine WLAN-SD-Karte gefunden.
Bitte setzen Sie die Karte des Druckers ein.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>To affect changes application must be restarted.
Restart now?</source>
        <translation>Damit die Änderungen wirksam werden, muss die Anwendung neu gestartet werden.
Jetzt neu starten?</translation>
    </message>
    <message>
        <source>INI file (*.ini)|*.ini||</source>
        <translation>INI-Datei (*.ini)|*.ini||</translation>
    </message>
    <message>
        <source>The settings could not be saved.
Please choose another configuration file.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.
Bitte wählen Sie eine andere Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Wireless LAN SD Folder</source>
        <translation>WLAN-SD-Ordner</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Sprache :</translation>
    </message>
    <message>
        <source>Configuration file :</source>
        <translation>Konfigurationsdatei :</translation>
    </message>
    <message>
        <source>About Kavelo</source>
        <translation>Info über Kavelo</translation>
    </message>
    <message>
        <source>Kavelo Version %1</source>
        <translation>Kavelo Version %1</translation>
    </message>
    <message>
        <source>Starts the template editor and the package tool
for Varnholt dye-sublimation printers.</source>
        <translation>Startet den Vorlagen-Editor und das Paket-Werkzeug
für Varnholt-Thermosublimationsdrucker.</translation>
    </message>
    <message>
        <source>Choose the configuration file</source>
        <translation>Konfigurationsdatei wählen</translation>
    </message>
</context>
</TS>
