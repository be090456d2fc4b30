<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>Actualizador</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>Descargando actualizaciones</translation>
    </message>
    <message>
        <source>Downloading updates (%1 of %2)</source>
        <translation>Descargando actualizaciones (%1 de %2)</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Descargando actualizaciones…</translation>
    </message>
    <message>
        <source>Time remaining: unknown</source>
        <translation>Tiempo restante: desconocido</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>The installer will open separately...</source>
        <translation>El instalador se abrirá por separado…</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>Tiempo restante: 0 minutos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s)</source>
        <translation>
            <numerusform>aproximadamente %n hora</numerusform>
            <numerusform>aproximadamente %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>¡No se puede ejecutar el paquete descargado!</translation>
    </message>
    <message>
        <source>The download was stopped because the update is larger than expected.</source>
        <translation>La descarga se detuvo porque la actualización es más grande de lo esperado.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>¡Descarga completada!</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>Haz clic en &quot;Aceptar&quot; para empezar a instalar la actualización</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>Para instalar la actualización, puede que tengas que salir de la aplicación.</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>Para instalar la actualización, puede que tengas que salir de la aplicación. Esta actualización es obligatoria; si sales ahora, se cerrará la aplicación</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>Haz clic en el botón &quot;Abrir&quot; para aplicar la actualización</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>¡No se encuentra la actualización descargada!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>¿Seguro que quieres cancelar la descarga?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>¿Seguro que quieres cancelar la descarga? Esta actualización es obligatoria; si sales ahora, se cerrará la aplicación</translation>
    </message>
    <message>
        <source>The downloaded update failed its signature check and was not kept.</source>
        <translation>La actualización descargada no ha superado la comprobación de su firma y no se ha conservado.</translation>
    </message>
    <message>
        <source>The downloaded update has changed since it was checked, so it was not started.</source>
        <translation>La actualización descargada ha cambiado desde que se comprobó, así que no se ha iniciado.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>¡Se ha publicado la versión %1 de %2!</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>¿Quieres descargar la actualización ahora?</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>¿Quieres descargar la actualización ahora? Esta actualización es obligatoria; si sales ahora, se cerrará la aplicación.</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>¡Enhorabuena! Estás usando la versión más reciente de %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>No hay actualizaciones disponibles en este momento</translation>
    </message>
    <message>
        <source>The update address is not an https address, so no update check is made.</source>
        <translation>La dirección de actualizaciones no es una dirección https, así que no se buscan actualizaciones.</translation>
    </message>
    <message>
        <source>The update&apos;s address is not an https address, so it was not opened.</source>
        <translation>La dirección de la actualización no es una dirección https, así que no se ha abierto.</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not an https address, so nothing was downloaded.</source>
        <translation>La dirección de descarga de la actualización no es una dirección https, así que no se ha descargado nada.</translation>
    </message>
</context>
</TS>
