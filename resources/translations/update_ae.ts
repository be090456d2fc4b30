<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Downloader</name>
    <message>
        <source>Updater</source>
        <translation>أداة التحديث</translation>
    </message>
    <message>
        <source>Downloading updates</source>
        <translation>جارٍ تنزيل التحديثات</translation>
    </message>
    <message>
        <source>Downloading updates (%1 of %2)</source>
        <translation>جارٍ تنزيل التحديثات (%1 من %2)</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>جارٍ تنزيل التحديثات…</translation>
    </message>
    <message>
        <source>Time remaining: unknown</source>
        <translation>الوقت المتبقي: غير معروف</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>الوقت المتبقي: %1</translation>
    </message>
    <message>
        <source>The installer will open separately...</source>
        <translation>سيُفتح برنامج التثبيت بشكل منفصل…</translation>
    </message>
    <message>
        <source>Time remaining: 0 minutes</source>
        <translation>الوقت المتبقي: 0 دقيقة</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n بايت</numerusform>
            <numerusform>بايت واحد</numerusform>
            <numerusform>بايتان</numerusform>
            <numerusform>%n بايتات</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s)</source>
        <translation>
            <numerusform>%n ساعة تقريبًا</numerusform>
            <numerusform>ساعة واحدة تقريبًا</numerusform>
            <numerusform>ساعتان تقريبًا</numerusform>
            <numerusform>%n ساعات تقريبًا</numerusform>
            <numerusform>%n ساعة تقريبًا</numerusform>
            <numerusform>%n ساعة تقريبًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Cannot execute downloaded package!</source>
        <translation>تعذّر تشغيل الحزمة التي تم تنزيلها!</translation>
    </message>
    <message>
        <source>The download was stopped because the update is larger than expected.</source>
        <translation>أُوقف التنزيل لأن التحديث أكبر من المتوقع.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Download complete!</source>
        <translation>اكتمل التنزيل!</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to begin installing the update</source>
        <translation>انقر &quot;حسنًا&quot; لبدء تثبيت التحديث</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application.</source>
        <translation>لتثبيت التحديث، قد تحتاج إلى إنهاء التطبيق.</translation>
    </message>
    <message>
        <source>In order to install the update, you may need to quit the application. This is a mandatory update, exiting now will close the application</source>
        <translation>لتثبيت التحديث، قد تحتاج إلى إنهاء التطبيق. هذا تحديث إلزامي، والخروج الآن سيغلق التطبيق</translation>
    </message>
    <message>
        <source>Click the &quot;Open&quot; button to apply the update</source>
        <translation>انقر زر &quot;فتح&quot; لتطبيق التحديث</translation>
    </message>
    <message>
        <source>Cannot find downloaded update!</source>
        <translation>تعذّر العثور على التحديث الذي تم تنزيله!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?</source>
        <translation>هل تريد بالتأكيد إلغاء التنزيل؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download? This is a mandatory update, exiting now will close the application</source>
        <translation>هل تريد بالتأكيد إلغاء التنزيل؟ هذا تحديث إلزامي، والخروج الآن سيغلق التطبيق</translation>
    </message>
    <message>
        <source>The downloaded update failed its signature check and was not kept.</source>
        <translation>فشل التحقق من توقيع التحديث الذي تم تنزيله، لذلك لم يُحتفَظ به.</translation>
    </message>
    <message>
        <source>The downloaded update has changed since it was checked, so it was not started.</source>
        <translation>تغيّر التحديث الذي تم تنزيله منذ التحقق منه، لذلك لم يُشغَّل.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Version %1 of %2 has been released!</source>
        <translation>صدر الإصدار %1 من %2!</translation>
    </message>
    <message>
        <source>Would you like to download the update now?</source>
        <translation>هل تريد تنزيل التحديث الآن؟</translation>
    </message>
    <message>
        <source>Would you like to download the update now? This is a mandatory update, exiting now will close the application.</source>
        <translation>هل تريد تنزيل التحديث الآن؟ هذا تحديث إلزامي، والخروج الآن سيغلق التطبيق.</translation>
    </message>
    <message>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>تهانينا! أنت تستخدم أحدث إصدار من %1</translation>
    </message>
    <message>
        <source>No updates are available for the moment</source>
        <translation>لا تتوفر تحديثات في الوقت الحالي</translation>
    </message>
    <message>
        <source>The update address is not an https address, so no update check is made.</source>
        <translation>عنوان التحديث ليس عنوان https، لذلك لا يُجرى أي تحقق من التحديثات.</translation>
    </message>
    <message>
        <source>The update&apos;s address is not an https address, so it was not opened.</source>
        <translation>عنوان التحديث ليس عنوان https، لذلك لم يُفتح.</translation>
    </message>
    <message>
        <source>The update&apos;s download address is not an https address, so nothing was downloaded.</source>
        <translation>عنوان تنزيل التحديث ليس عنوان https، لذلك لم يُنزَّل أي شيء.</translation>
    </message>
</context>
</TS>
