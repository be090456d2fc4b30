<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>Downloading updates (%1 of %2)</source>
        <translation>Updates downloaden (%1 van %2)</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Updates downloaden…</translation>
    </message>
    <message>
        <source>Time remaining: unknown</source>
        <translation>Resterende tijd: onbekend</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Resterende tijd: %1</translation>
    </message>
    <message>
        <source>The installer will open separately...</source>
        <translation>Het installatieprogramma wordt apart geopend…</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>Resterende tijd: 0 minuten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s)</source>
        <translation>
            <numerusform>ongeveer %n uur</numerusform>
            <numerusform>ongeveer %n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>Het gedownloade pakket kan niet worden uitgevoerd!</translation>
    </message>
    <message>
        <source>The download was stopped because the update is larger than expected.</source>
        <translation>De download is gestopt omdat de update groter is dan verwacht.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>Download voltooid!</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Klik op &quot;OK&quot; om de update te installeren</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>Om de update te installeren, moet je de toepassing mogelijk afsluiten.</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>Om de update te installeren, moet je de toepassing mogelijk afsluiten. Dit is een verplichte update; als je nu stopt, wordt de toepassing gesloten</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Klik op de knop &quot;Openen&quot; om de update toe te passen</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>De gedownloade update is niet gevonden!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Weet je zeker dat je de download wilt annuleren?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>Weet je zeker dat je de download wilt annuleren? Dit is een verplichte update; als je nu stopt, wordt de toepassing gesloten</translation>
    </message>
    <message>
        <source>The downloaded update failed its signature check and was not kept.</source>
        <translation>De gedownloade update heeft de handtekeningcontrole niet doorstaan en is niet bewaard.</translation>
    </message>
    <message>
        <source>The downloaded update has changed since it was checked, so it was not started.</source>
        <translation>De gedownloade update is gewijzigd sinds de controle en is daarom niet gestart.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>Versie %1 van %2 is uitgebracht!</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>Wil je de update nu downloaden?</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>Wil je de update nu downloaden? Dit is een verplichte update; als je nu stopt, wordt de toepassing gesloten.</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Gefeliciteerd! Je gebruikt de nieuwste versie van %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>Er zijn momenteel geen updates beschikbaar</translation>
    </message>
    <message>
        <source>The update address is not an https address, so no update check is made.</source>
        <translation>Het update-adres is geen https-adres, dus er wordt niet op updates gecontroleerd.</translation>
    </message>
    <message>
        <source>The update&apos;s address is not an https address, so it was not opened.</source>
        <translation>Het adres van de update is geen https-adres en is daarom niet geopend.</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not an https address, so nothing was downloaded.</source>
        <translation>Het downloadadres van de update is geen https-adres, dus er is niets gedownload.</translation>
    </message>
</context>
</TS>
