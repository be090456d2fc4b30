<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Тип документа</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Фокусное расстояние</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пикс.</translation>
    </message>
</context>
<context>
    <name>IQAnimationBound</name>
    <message numerus="yes">
        <source>The animation is too large to convert: %Ln frames of %1 x %2 pixels. At most %3 megapixels can be converted for all frames together.</source>
        <translation>
            <numerusform>Анимация слишком велика для преобразования: %Ln кадр размером %1 x %2 пикселей. Для всех кадров вместе можно преобразовать не более %3 мегапикселей.</numerusform>
            <numerusform>Анимация слишком велика для преобразования: %Ln кадра размером %1 x %2 пикселей. Для всех кадров вместе можно преобразовать не более %3 мегапикселей.</numerusform>
            <numerusform>Анимация слишком велика для преобразования: %Ln кадров размером %1 x %2 пикселей. Для всех кадров вместе можно преобразовать не более %3 мегапикселей.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Пакетное преобразование остановлено. Записано файлов до остановки: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Пакетное преобразование завершено. Преобразовано: %1 из %2. Записано файлов: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 содержит только кадры, записанные до остановки.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Не преобразованы:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Не преобразованы или преобразованы из повреждённых файлов:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Преобразованы из повреждённых файлов:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Сжатие:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Пакетное преобразование</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Перезаписывать существующие файлы</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Тип изображения</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Выбранная папка не существует.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Нет прав на запись в выбранную папку.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>не будет преобразован: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n файл)</numerusform>
            <numerusform>%1 … %2 (%n файла)</numerusform>
            <numerusform>%1 … %2 (%n файлов)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Поворот и отражение</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Текстовый водяной знак</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Графический водяной знак</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Рамка</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Параметр:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Переименовать файлы на месте.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Переименовать, копируя в папку.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Пакетное переименование</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Префикс:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Суффикс:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Исходное имя</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Начать с:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Выбранная папка не существует.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Нет прав на запись в выбранную папку.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Файл с таким именем уже существует; будет использовано следующее свободное имя.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>Новое имя, префикс или суффикс содержит разделитель папок.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>Файл не удаётся прочитать как изображение.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>Файл содержит %Ln кадр; как отдельные изображения записывается не более %1. Преобразуйте его в GIF или VovU, чтобы сохранить анимацию.</numerusform>
            <numerusform>Файл содержит %Ln кадра; как отдельные изображения записывается не более %1. Преобразуйте его в GIF или VovU, чтобы сохранить анимацию.</numerusform>
            <numerusform>Файл содержит %Ln кадров; как отдельные изображения записывается не более %1. Преобразуйте его в GIF или VovU, чтобы сохранить анимацию.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Непрозрачность:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Не удалось прочитать файл за %n секунду.</numerusform>
            <numerusform>Не удалось прочитать файл за %n секунды.</numerusform>
            <numerusform>Не удалось прочитать файл за %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>Для чтения файла нужно более %1 МБ.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>Модуль чтения не справился с этим файлом.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Не удалось запустить модуль чтения для файлов этого типа.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Папка для сохранения не выбрана.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Для чтения изображения нужно более %1 МБ памяти.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Этот формат не записывается при пакетной обработке.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>Не удаётся записать преобразованный файл.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Не удаётся записать преобразованный файл: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Для GIF нужно не менее 16 пикселей по каждой стороне.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n кадр из %1 не удаётся прочитать, он пропущен.</numerusform>
            <numerusform>%n кадра из %1 не удаётся прочитать, они пропущены.</numerusform>
            <numerusform>%n кадров из %1 не удаётся прочитать, они пропущены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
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
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Произвольно</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>Файл повреждён: часть изображения отсутствует.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Не удаётся открыть текущий файл. Он повреждён или не поддерживается.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Пакетное преобразование</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Редактор значков</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>Сверхразрешение ИИ</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Удерживайте, чтобы показать исходное изображение.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Удалить из списка? (Исходный файл сохранится.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Не удалось экспортировать файл.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Ширина и высота изображения не совпадают. Измените размер и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Сжатие:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Параметр:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Экспортировать текущий кадр</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Экспортировать все кадры</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Экспортировать анимацию</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Применить параметры преобразования</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Выбранная папка не существует.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Нет прав на запись в выбранную папку.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Записано файлов: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Экспорт завершён.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>Для чтения изображения нужно более %1 МБ памяти.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>Изображение содержит гораздо больше данных изображения, чем нужно для его размера, поэтому оно не читается.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>Файл JPEG состоит более чем из %n скана — гораздо больше, чем нужно изображению, поэтому он не читается.</numerusform>
            <numerusform>Файл JPEG состоит более чем из %n сканов — гораздо больше, чем нужно изображению, поэтому он не читается.</numerusform>
            <numerusform>Файл JPEG состоит более чем из %n сканов — гораздо больше, чем нужно изображению, поэтому он не читается.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>Сжатый файл SVG распаковывается более чем в %1 МБ, поэтому он не читается.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>Файл MNG рисует более %1 мегапикселей без паузы (его изображения и циклы вместе), поэтому он не читается.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Файл ICNS состоит более чем из %n блока — гораздо больше, чем нужно значку, поэтому он не читается.</numerusform>
            <numerusform>Файл ICNS состоит более чем из %n блоков — гораздо больше, чем нужно значку, поэтому он не читается.</numerusform>
            <numerusform>Файл ICNS состоит более чем из %n блоков — гораздо больше, чем нужно значку, поэтому он не читается.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>Файл ICO содержит более %n изображения — гораздо больше, чем нужно значку, поэтому он не читается.</numerusform>
            <numerusform>Файл ICO содержит более %n изображений — гораздо больше, чем нужно значку, поэтому он не читается.</numerusform>
            <numerusform>Файл ICO содержит более %n изображений — гораздо больше, чем нужно значку, поэтому он не читается.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>Страница файла TIFF состоит из полос или плиток JPEG, у которых вместе больше проходов, чем может быть у изображения такого размера (не более %n), поэтому он не читается.</numerusform>
            <numerusform>Страница файла TIFF состоит из полос или плиток JPEG, у которых вместе больше проходов, чем может быть у изображения такого размера (не более %n), поэтому он не читается.</numerusform>
            <numerusform>Страница файла TIFF состоит из полос или плиток JPEG, у которых вместе больше проходов, чем может быть у изображения такого размера (не более %n), поэтому он не читается.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Тексты, цветовые профили и данные камеры изображения при чтении занимают не менее %1 МБ — больше, чем %2 МБ, допустимые для изображения, поэтому оно не читается.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>Файл TIFF разбит на %1 полос или плиток — гораздо больше, чем нужно изображению такого размера, поэтому он не читается.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>Один из текстов или данные камеры изображения больше %1 МБ, которые считыватель принимает одним куском, поэтому оно не читается.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Включить размеры значка:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Качество может быть низким.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Редактор значков</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Сохранить значок</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Не удалось сохранить.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>пикс.</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Пакетное переименование</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Преобразовать выбранные изображения</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Преобразовать все изображения</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n фотография</numerusform>
            <numerusform>%n фотографии</numerusform>
            <numerusform>%n фотографий</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 всё ещё скрыт как %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>Запись сохранена как %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>Запись прерванного переименования отложена непрочитанной, так как она не описывает переименование, сделанное этой программой.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Ни один файл не переименован: план, позволяющий завершить или отменить прерванное переименование, не удалось сохранить в %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Прерванное переименование завершено: %n файл получил новое имя.</numerusform>
            <numerusform>Прерванное переименование завершено: %n файла получили новые имена.</numerusform>
            <numerusform>Прерванное переименование завершено: %n файлов получили новые имена.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Переименование было прервано, когда каждый файл уже носил новое имя, поэтому ни один файл не пришлось перемещать.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Прерванное переименование отменено: %n файлу возвращено прежнее имя.</numerusform>
            <numerusform>Прерванное переименование отменено: %n файлам возвращены прежние имена.</numerusform>
            <numerusform>Прерванное переименование отменено: %n файлам возвращены прежние имена.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Переименование было прервано до того, как был перемещён хоть один файл, поэтому ни один файл не пришлось перемещать.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n переименование было прервано.</numerusform>
            <numerusform>%n переименования были прерваны.</numerusform>
            <numerusform>%n переименований были прерваны.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n файл получил новое имя.</numerusform>
            <numerusform>%n файла получили новые имена.</numerusform>
            <numerusform>%n файлов получили новые имена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n файлу возвращено старое имя.</numerusform>
            <numerusform>%n файлам возвращены старые имена.</numerusform>
            <numerusform>%n файлам возвращены старые имена.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n запись отложена непрочитанной: она не описывает переименование, сделанное этой программой.</numerusform>
            <numerusform>%n записи отложены непрочитанными: они не описывают переименование, сделанное этой программой.</numerusform>
            <numerusform>%n записей отложены непрочитанными: они не описывают переименование, сделанное этой программой.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n файл не удалось переименовать.</numerusform>
            <numerusform>%n файла не удалось переименовать.</numerusform>
            <numerusform>%n файлов не удалось переименовать.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n из них остаётся под скрытым именем, пока следующий запуск или переименование не попробует вернуть его.</numerusform>
            <numerusform>%n из них остаются под скрытыми именами, пока следующий запуск или переименование не попробует вернуть их.</numerusform>
            <numerusform>%n из них остаются под скрытыми именами, пока следующий запуск или переименование не попробует вернуть их.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n файл из отложенной записи остаётся под скрытым именем; где именно — см. подробности.</numerusform>
            <numerusform>%n файла из отложенной записи остаются под скрытыми именами; где именно — см. подробности.</numerusform>
            <numerusform>%n файлов из отложенной записи остаются под скрытыми именами; где именно — см. подробности.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n файл не переименован, так как его больше не было: другая программа переместила или удалила его.</numerusform>
            <numerusform>%n файла не переименованы, так как их больше не было: другая программа переместила или удалила их.</numerusform>
            <numerusform>%n файлов не переименованы, так как их больше не было: другая программа переместила или удалила их.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n файл не переименован: новое имя длиннее, чем допускает файловая система.</numerusform>
            <numerusform>%n файла не переименованы: новые имена длиннее, чем допускает файловая система.</numerusform>
            <numerusform>%n файлов не переименованы: новые имена длиннее, чем допускает файловая система.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n файл не переименован: тем временем его новое имя занял другой файл.</numerusform>
            <numerusform>%n файла не переименованы: тем временем их новые имена заняли другие файлы.</numerusform>
            <numerusform>%n файлов не переименованы: тем временем их новые имена заняли другие файлы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n файл не переименован: у вас нет прав изменять его папку.</numerusform>
            <numerusform>%n файла не переименованы: у вас нет прав изменять их папку.</numerusform>
            <numerusform>%n файлов не переименованы: у вас нет прав изменять их папку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n файл не переименован: его папка доступна только для чтения.</numerusform>
            <numerusform>%n файла не переименованы: их папка доступна только для чтения.</numerusform>
            <numerusform>%n файлов не переименованы: их папка доступна только для чтения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n файл не переименован: диск заполнен.</numerusform>
            <numerusform>%n файла не переименованы: диск заполнен.</numerusform>
            <numerusform>%n файлов не переименованы: диск заполнен.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n файл не переименован: не удалось прочитать диск или записать на него.</numerusform>
            <numerusform>%n файла не переименованы: не удалось прочитать диск или записать на него.</numerusform>
            <numerusform>%n файлов не переименованы: не удалось прочитать диск или записать на него.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n файл не переименован: %1.</numerusform>
            <numerusform>%n файла не переименованы: %1.</numerusform>
            <numerusform>%n файлов не переименованы: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 сохраняет своё имя</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 теперь %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 не найден там, где был; при следующем запуске или переименовании его будут снова искать там</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 не найден ни под одним из своих имён</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 не найден ни под одним из своих имён; возможно, это %2, сохранённый поверх другой программой</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n файл не найден там, где был: его папка пропала, перемещена, пуста или находится на неподключённом диске. Запись сохраняется, и при следующем запуске или переименовании его будут снова искать там; где он был — см. подробности.</numerusform>
            <numerusform>%n файла не найдены там, где были: их папка пропала, перемещена, пуста или находится на неподключённом диске. Запись сохраняется, и при следующем запуске или переименовании их будут снова искать там; где они были — см. подробности.</numerusform>
            <numerusform>%n файлов не найдены там, где были: их папка пропала, перемещена, пуста или находится на неподключённом диске. Запись сохраняется, и при следующем запуске или переименовании их будут снова искать там; где они были — см. подробности.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n файл остаётся под скрытым именем: оба его имени заняты другими файлами; при следующем запуске или переименовании будет новая попытка.</numerusform>
            <numerusform>%n файла остаются под скрытыми именами: оба их имени заняты другими файлами; при следующем запуске или переименовании будет новая попытка.</numerusform>
            <numerusform>%n файлов остаются под скрытыми именами: оба их имени заняты другими файлами; при следующем запуске или переименовании будет новая попытка.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n файл недоступен: на месте его папки теперь другая папка или диск. Запись сохраняется, и при следующем запуске или переименовании его снова будут искать там; в подробностях указано, где он был.</numerusform>
            <numerusform>%n файла недоступны: на месте их папки теперь другая папка или диск. Запись сохраняется, и при следующем запуске или переименовании их снова будут искать там; в подробностях указано, где они были.</numerusform>
            <numerusform>%n файлов недоступны: на месте их папки теперь другая папка или диск. Запись сохраняется, и при следующем запуске или переименовании их снова будут искать там; в подробностях указано, где они были.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n файл остаётся под скрытым именем: его диск доступен только для чтения; при следующем запуске или переименовании будет новая попытка.</numerusform>
            <numerusform>%n файла остаются под скрытыми именами: их диск доступен только для чтения; при следующем запуске или переименовании будет новая попытка.</numerusform>
            <numerusform>%n файлов остаются под скрытыми именами: их диск доступен только для чтения; при следующем запуске или переименовании будет новая попытка.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n файл не найден ни под одним из своих имён: другая программа переместила или удалила его; он указан в подробностях.</numerusform>
            <numerusform>%n файла не найдены ни под одним из своих имён: другая программа переместила или удалила их; они указаны в подробностях.</numerusform>
            <numerusform>%n файлов не найдены ни под одним из своих имён: другая программа переместила или удалила их; они указаны в подробностях.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Если их папка удалена навсегда, кнопка «Прекратить поиск» отложит запись.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>Запись прерванного переименования была повреждена и прочитана, насколько это возможно; скрытые им файлы искались по их скрытым именам.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Прерванное переименование пока не удалось исправить.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Прерванное переименование не удалось ни завершить, ни отменить.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n файл перемещён; куда — см. подробности.</numerusform>
            <numerusform>%n файла перемещены; куда — см. подробности.</numerusform>
            <numerusform>%n файлов перемещены; куда — см. подробности.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n файл теперь носит новое имя, а остальные — старые: другие файлы заняли имена, нужные остальным; в подробностях указан каждый.</numerusform>
            <numerusform>%n файла теперь носят новые имена, а остальные — старые: другие файлы заняли имена, нужные остальным; в подробностях указан каждый.</numerusform>
            <numerusform>%n файлов теперь носят новые имена, а остальные — старые: другие файлы заняли имена, нужные остальным; в подробностях указан каждый.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n запись из них была повреждена и прочитана, насколько это возможно.</numerusform>
            <numerusform>%n записи из них были повреждены и прочитаны, насколько это возможно.</numerusform>
            <numerusform>%n записей из них были повреждены и прочитаны, насколько это возможно.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n файл не переименован: другая программа переместила или удалила его папку либо другую папку переименования во время работы, поэтому переименование остановлено.</numerusform>
            <numerusform>%n файла не переименованы: другая программа переместила или удалила их папку либо другую папку переименования во время работы, поэтому переименование остановлено.</numerusform>
            <numerusform>%n файлов не переименованы: другая программа переместила или удалила их папку либо другую папку переименования во время работы, поэтому переименование остановлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Прекратить поиск</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n файл уже получил новое имя до остановки.</numerusform>
            <numerusform>%n файла уже получили новые имена до остановки.</numerusform>
            <numerusform>%n файлов уже получили новые имена до остановки.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>Папка %1 больше не найдена.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>Папка %1 теперь %2; файлы находятся там.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>Цветовой профиль размером %1 МБ больше, чем вмещает файл %2, и был опущен.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>Изображение размером %1 x %2 пикселей слишком велико для файла %3: он вмещает не более %Ln пикселя по каждой стороне.</numerusform>
            <numerusform>Изображение размером %1 x %2 пикселей слишком велико для файла %3: он вмещает не более %Ln пикселей по каждой стороне.</numerusform>
            <numerusform>Изображение размером %1 x %2 пикселей слишком велико для файла %3: он вмещает не более %Ln пикселей по каждой стороне.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Выбрать водяной знак</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Удалить водяной знак</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Непрозрачность:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>от ширины изображения</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>от высоты изображения</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>от водяного знака</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Положение:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Сверху по центру</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Снизу по центру</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Произвольное</translation>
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
        <translation>Не удалось открыть.</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Не удалось полностью записать файл.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Не удаётся заблокировать временный файл: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Этот формат здесь нельзя записать.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Для GIF нужно не менее 16 пикселей по каждой стороне.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Не удалось записать преобразованное изображение.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... и ещё %1 (см. подробности).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Это папка, а не файл изображения.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Это канал, сокет или устройство, а не файл изображения.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Префикс:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Суффикс:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Начать с:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Исходное имя</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>слишком много файлов для одного переименования</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>не удаётся создать папку</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>В процентах</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Произвольно</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>пикс./дюйм</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Увеличивать маленькие изображения</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Процент:</translation>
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
        <translation>Поворот:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Отражение:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Повернуть вправо</translation>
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
        <translation>от ширины изображения</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Начертание:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Непрозрачность:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Произвольно</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Положение:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Слева вверху</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Слева внизу</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Справа вверху</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Справа внизу</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Сверху по центру</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Снизу по центру</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Произвольное</translation>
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
        <translation>Недостаточно памяти для кодирования файла VovU.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>Кодировщик VovU не может закодировать это изображение.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Или</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Перетащите фотографии сюда</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>Остановка...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Справка в Интернете</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Часто задаваемые вопросы</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Связаться со службой поддержки</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Язык успешно изменён. Перезапустите приложение.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Не удалось перезапустить программу. Новый язык будет использоваться при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Принтер:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Принтеры не найдены&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Ориентация страницы:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Цветовой режим:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цветной</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>По размеру страницы</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Не удалось напечатать.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Не удалось записать файл PDF.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Выбор места для PDF</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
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
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Выбор водяного знака</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Все изображения</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Добавить предустановку</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Удалить предустановку</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательская</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Предустановки недоступны: не удаётся открыть базу данных предустановок.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Эта предустановка больше не существует.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Эта предустановка повреждена и не может быть загружена.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить предустановку</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Введите имя предустановки:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Введите имя предустановки.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Предустановка с таким именем уже существует.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Не удалось сохранить предустановку.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Удалить эту предустановку?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Не удалось удалить предустановку.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Включить</translation>
    </message>
</context>
</TS>
