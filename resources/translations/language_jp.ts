<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>ドキュメントの種類</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>F値</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>ピクセル</translation>
    </message>
</context>
<context>
    <name>IQAnimationBound</name>
    <message numerus="yes">
        <source>The animation is too large to convert: %Ln frames of %1 x %2 pixels. At most %3 megapixels can be converted for all frames together.</source>
        <translation>
            <numerusform>アニメーションが大きすぎるため変換できません：%1 x %2 ピクセルのフレームが %Ln 枚あります。全フレーム合計で変換できるのは最大 %3 メガピクセルです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>一括変換を停止しました。停止前に書き込まれたファイル：%1。</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>一括変換が完了しました。変換：%2 件中 %1 件。書き込まれたファイル：%3。</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 には停止前に書き込まれたフレームしか含まれていません。</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>変換されなかったファイル：</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>変換されなかったファイル、または破損したファイルから変換：</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>破損したファイルから変換：</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>圧縮：</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>一括変換</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>出力先：</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>形式：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>既存のファイルを上書きする</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>表示時間：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>画像の種類</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選択したフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>選択したフォルダーには書き込み権限がありません。</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>変換されません：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2（%n 個のファイル）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>回転と反転</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>テキストの透かし</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>画像の透かし</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>枠線</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>名前を直接変更</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>名前を変更してフォルダーにコピー</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>一括名前変更</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>プレフィックス：</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>サフィックス：</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>新しい名前：</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>元の名前</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>開始番号：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選択したフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>選択したフォルダーには書き込み権限がありません。</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>この名前のファイルは既に存在します。次に空いている名前が使われます。</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>新しい名前、接頭辞または接尾辞にフォルダーの区切り文字が含まれています。</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>このファイルは画像として読み込めません。</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>このファイルには %Ln 枚のフレームがあります。個別の画像として書き出せるのは最大 %1 枚です。アニメーションのまま残すには GIF または VovU に変換してください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>不透明度：</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>%n 秒以内にファイルを読み込めませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>このファイルの読み込みには %1 MB を超えるメモリが必要です。</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>このファイルの読み込み処理が失敗しました。</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>この種類のファイルの読み込み処理を開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>出力フォルダーが選択されていません。</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>この画像の読み込みには %1 MB を超えるメモリが必要です。</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>この形式は一括処理では書き出されません。</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>変換したファイルを書き込めません。</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>変換したファイルを書き込めません：%1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>GIF の各辺は 16 ピクセル以上必要です。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%1 フレーム中 %n フレームを読み込めないため、省きました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ：</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>ファイルが破損しています：画像の一部が欠けています。</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>現在のファイルを開けません。ファイルが破損しているか、サポートされていない形式です。</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>一括変換</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF をエクスポート</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>アイコン作成</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>AI 超解像</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>押している間、元の画像を表示します。</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>一覧から削除しますか？（元のファイルは残ります）</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>ファイルをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>画像の幅と高さが同じではありません。サイズを変更してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>圧縮：</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>現在のフレームをエクスポート</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>すべてのフレームをエクスポート</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>アニメーションをエクスポート</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>形式：</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>表示時間：</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>出力先：</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>変換設定を適用する</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選択したフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>選択したフォルダーには書き込み権限がありません。</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 は既に存在します。置き換えますか？</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>書き込まれたファイル：%1。</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>エクスポートが完了しました。</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>ファイルを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>この画像の読み込みには %1 MB を超えるメモリが必要です。</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>この画像にはサイズに必要な量をはるかに超える画像データが含まれているため、読み込みません。</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>この JPEG ファイルは %n を超えるスキャンで構成されており、画像に必要な数をはるかに超えているため、読み込みません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>この圧縮 SVG ファイルは展開すると %1 MB を超えるため、読み込みません。</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>この MNG ファイルは一時停止なしに %1 メガピクセルを超えて描画する（画像とループの合計）ため、読み込みません。</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>この ICNS ファイルは %n を超えるブロックで構成されており、アイコンに必要な数をはるかに超えているため、読み込みません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>この ICO ファイルには %n を超える画像が並んでおり、アイコンに必要な数をはるかに超えているため、読み込みません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>この TIFF ファイルのページは JPEG のストリップまたはタイルでできており、それらを合わせたスキャン数がその大きさの画像に許される数（最大 %n）を超えているため、読み込みません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>この画像のテキスト、カラープロファイル、カメラデータは読み込むと少なくとも %1 MB になり、画像に許される %2 MB を超えるため、読み込みません。</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>この TIFF ファイルは %1 個のストリップまたはタイルに分かれており、このサイズの画像に必要な数をはるかに超えているため、読み込みません。</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>この画像のテキストまたはカメラデータの一つが、読み込み側が一度に受け取る %1 MB を超えているため、読み込みません。</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>含めるアイコン サイズ：</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>品質が低くなる可能性があります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>アイコン作成</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>アイコンを保存</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>保存できませんでした。</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>ピクセル</translation>
    </message>
</context>
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>一括名前変更</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>選択した画像を変換</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>すべての画像を変換</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>写真 %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 はまだ %2 として隠れています</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>記録は %1 として保管されています。</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>中断された名前の変更の記録は、このプログラムが行った名前の変更を表していないため、読まずに別に保管しました。</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>ファイルの名前は変更されていません：中断された名前の変更を完了または取り消すための計画を %1 に保存できませんでした（%2）。</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>中断された名前の変更を完了しました：%n 個のファイルに新しい名前を付けました。</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>名前の変更はすべてのファイルが新しい名前になった後で中断されたため、移動が必要なファイルはありませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>中断された名前の変更を取り消しました：%n 個のファイルを元の名前に戻しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>名前の変更はファイルが移動される前に中断されたため、移動が必要なファイルはありませんでした。</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n 件の名前の変更が中断されました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n 個のファイルに新しい名前が付きました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n 個のファイルが元の名前に戻りました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n 件の記録は、このプログラムによる名前の変更を記したものではないため、読まずに別にしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>%n 個のファイルの名前を変更できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>そのうち %n 個は、次回の起動時または名前の変更時に元に戻すまで、隠れた名前のままです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>別にした記録に記された %n 個のファイルは隠れた名前のままです。場所は詳細に記載されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n 個のファイルはもう存在しなかったため、名前を変更しませんでした：別のプログラムが移動または削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n 個のファイルは、新しい名前がファイルシステムの許す長さを超えるため、名前を変更しませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n 個のファイルは、その間に別のファイルが新しい名前を使ったため、名前を変更しませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n 個のファイルは、そのフォルダーを変更する権限がないため、名前を変更しませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n 個のファイルは、フォルダーが読み取り専用のため、名前を変更しませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n 個のファイルは、ディスクがいっぱいのため、名前を変更しませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n 個のファイルは、ディスクの読み書きができなかったため、名前を変更しませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n 個のファイルの名前を変更しませんでした：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 は名前が変わっていません</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 は現在 %2 です</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 は元の場所に見つかりませんでした。次回の起動時または名前の変更時に、もう一度そこを探します</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 はどの名前でも見つかりませんでした</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 はどの名前でも見つかりませんでした。別のプログラムが上書き保存した %2 がそれかもしれません</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n 個のファイルが元の場所に見つかりませんでした。フォルダーがなくなったか、移動されたか、空になったか、マウントされていないディスク上にあります。記録は残し、次回の起動時または名前の変更時にもう一度そこを探します。元の場所は詳細に記載されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n 個のファイルは、ほかのファイルが両方の名前を使っているため、隠れた名前のままです。次回の起動時または名前の変更時にもう一度試します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n 個のファイルに届きません。フォルダーがあった場所に、今は別のフォルダーまたはディスクがあります。記録は残され、次回の起動時または名前の変更時にもう一度そこを探します。元の場所は詳細に記載されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n 個のファイルは、ディスクが読み取り専用のため、隠れた名前のままです。次回の起動時または名前の変更時にもう一度試します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n 個のファイルはどの名前でも見つかりませんでした。別のプログラムが移動または削除しました。詳細に記載されています。</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>フォルダーが完全に削除された場合は、「探すのをやめる」で記録を別にします。</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>中断された名前の変更の記録が壊れていたため、読める所まで読みました。隠されていたファイルは、その隠れた名前で探しました。</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>中断された名前の変更を、まだ元どおりにできませんでした。</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>中断された名前の変更は完了も取り消しもできませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n 個のファイルを移動しました。移動先は詳細に記載されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>ほかのファイルが必要な名前を使っているため、%n 個のファイルは新しい名前に、残りは元の名前になっています。詳細にそれぞれ記載されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>そのうち %n 件の記録が壊れていたため、読める所まで読みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n 個のファイルの名前を変更しませんでした。名前の変更中に、別のプログラムがそのフォルダーまたはこの名前の変更の別のフォルダーを移動または削除したため、名前の変更を中止しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>探すのをやめる</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>中止する前に %n 個のファイルが新しい名前になっていました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>フォルダー %1 は見つかりませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>フォルダー %1 は現在 %2 です。ファイルはそこにあります。</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>%1 MB のカラープロファイルは %2 ファイルに収まる大きさを超えているため、省きました。</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>画像は %1 x %2 ピクセルで、%3 ファイルには大きすぎます：各辺は最大 %Ln ピクセルまでです。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>透かしを選択</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>透かしを削除</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>倍率：</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>画像の幅に対して</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>画像の高さに対して</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>透かしに対して</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>上中央</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>下中央</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>開けませんでした。</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>ファイルを完全に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>一時ファイルをロックできません：%1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>この形式はここでは書き込めません。</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>GIF の各辺は 16 ピクセル以上必要です。</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>変換した画像を書き込めませんでした。</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>…ほか %1 件（詳細を参照）。</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>これはフォルダーで、画像ファイルではありません。</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>これはパイプ、ソケット、またはデバイスで、画像ファイルではありません。</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>プレフィックス：</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>サフィックス：</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>新しい名前：</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>開始番号：</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>元の名前</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>一度に名前を変更するにはファイルが多すぎます</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>モード：</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>幅で指定</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>高さで指定</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>高さ：</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>解像度：</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>ピクセル/インチ</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>小さい画像を拡大する</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>パーセント：</translation>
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
        <translation>回転：</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>反転：</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>右に回転</translation>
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
        <translation>画像の幅に対して</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>フォント：</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>スタイル：</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>上中央</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>下中央</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y：</translation>
    </message>
</context>
<context>
    <name>IQWebpSavingHelper</name>
    <message>
        <source>There is not enough memory to encode the VovU file.</source>
        <translation>VovU ファイルをエンコードするためのメモリが足りません。</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>VovU エンコーダーはこの画像をエンコードできません。</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>または</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>ここに写真をドラッグしてください</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>停止しています…</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>製品に関するよくある質問</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>カスタマーサービスへのお問い合わせ</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>言語を切り替えました。アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>プログラムを再起動できませんでした。新しい言語は次回の起動時から使用されます。</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;プリンターが見つかりません&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>ページの向き：</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>カラー モード：</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>印刷できませんでした。</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>PDF ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>PDF の保存場所を選択</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R：</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G：</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>透かしの選択</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>すべての画像</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>プリセットを追加</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>プリセットを使用できません：プリセットのデータベースを開けません。</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>このプリセットはもう存在しません。</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>このプリセットは破損しているため読み込めません。</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>プリセット名を入力してください：</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>プリセット名を入力してください。</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>この名前のプリセットは既に存在します。</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>プリセットを保存できませんでした。</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>このプリセットを削除しますか？</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>プリセットを削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
</context>
</TS>
