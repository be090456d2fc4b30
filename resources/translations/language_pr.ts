<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Criação do ficheiro</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Modificação do ficheiro</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animação</translation>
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
            <numerusform>A animação é demasiado grande para ser convertida: %Ln imagem de %1 x %2 píxeis. No máximo, podem ser convertidos %3 megapíxeis para todas as imagens em conjunto.</numerusform>
            <numerusform>A animação é demasiado grande para ser convertida: %Ln imagens de %1 x %2 píxeis. No máximo, podem ser convertidos %3 megapíxeis para todas as imagens em conjunto.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchConversion</name>
    <message>
        <source>Batch conversion stopped. Files written before the stop: %1.</source>
        <translation>Conversão em lote interrompida. Ficheiros escritos antes da interrupção: %1.</translation>
    </message>
    <message>
        <source>Batch conversion finished. Converted: %1 of %2. Files written: %3.</source>
        <translation>Conversão em lote concluída. Convertidos: %1 de %2. Ficheiros escritos: %3.</translation>
    </message>
    <message>
        <source>%1 holds only the frames written before the stop.</source>
        <translation>%1 contém apenas os fotogramas escritos antes da interrupção.</translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Não convertidos:</translation>
    </message>
    <message>
        <source>Not converted, or converted from damaged files:</source>
        <translation>Não convertidos, ou convertidos a partir de ficheiros danificados:</translation>
    </message>
    <message>
        <source>Converted from damaged files:</source>
        <translation>Convertidos a partir de ficheiros danificados:</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversão em lote</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Substituir ficheiros existentes</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>A pasta selecionada não existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>A pasta selecionada não tem permissões de escrita.</translation>
    </message>
    <message>
        <source>not converted: %1</source>
        <translation>não será convertido: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 … %2 (%n files)</source>
        <translation>
            <numerusform>%1 … %2 (%n ficheiro)</numerusform>
            <numerusform>%1 … %2 (%n ficheiros)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rodar e inverter</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Marca de água de texto</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Marca de água de imagem</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Contorno</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Option:</source>
        <translation>Opção:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Renomear os ficheiros diretamente.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Renomear e copiar para uma pasta.</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Mudança de nome em lote</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Sufixo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Começar em:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>A pasta selecionada não existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>A pasta selecionada não tem permissões de escrita.</translation>
    </message>
    <message>
        <source>A file of this name already exists; the next free name is used.</source>
        <translation>Já existe um ficheiro com este nome; será utilizado o próximo nome livre.</translation>
    </message>
</context>
<context>
    <name>IQBatchSourceCheck</name>
    <message>
        <source>The new name, prefix or suffix holds a folder separator.</source>
        <translation>O novo nome, o prefixo ou o sufixo contém um separador de pastas.</translation>
    </message>
    <message>
        <source>The file cannot be read as an image.</source>
        <translation>O ficheiro não pode ser lido como imagem.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln frames; at most %1 are written as separate pictures. Convert it to GIF or VovU to keep it as an animation.</source>
        <translation>
            <numerusform>O ficheiro contém %Ln imagem; no máximo %1 são escritas como imagens separadas. Converta-o em GIF ou VovU para o manter como animação.</numerusform>
            <numerusform>O ficheiro contém %Ln imagens; no máximo %1 são escritas como imagens separadas. Converta-o em GIF ou VovU para o manter como animação.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
</context>
<context>
    <name>IQChildReader</name>
    <message numerus="yes">
        <source>The file could not be read within %n seconds.</source>
        <translation>
            <numerusform>Não foi possível ler o ficheiro em %n segundo.</numerusform>
            <numerusform>Não foi possível ler o ficheiro em %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file needs more than %1 MB to be read.</source>
        <translation>O ficheiro precisa de mais de %1 MB para ser lido.</translation>
    </message>
    <message>
        <source>The reader failed on this file.</source>
        <translation>O leitor falhou neste ficheiro.</translation>
    </message>
    <message>
        <source>The reader for this kind of file could not be started.</source>
        <translation>Não foi possível iniciar o leitor deste tipo de ficheiro.</translation>
    </message>
</context>
<context>
    <name>IQConvertThread</name>
    <message>
        <source>No output folder is chosen.</source>
        <translation>Não foi escolhida uma pasta de saída.</translation>
    </message>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>A leitura da imagem precisa de mais de %1 MB de memória.</translation>
    </message>
    <message>
        <source>This format is not written in a batch.</source>
        <translation>Este formato não é escrito no processamento em lote.</translation>
    </message>
    <message>
        <source>The converted file cannot be written.</source>
        <translation>O ficheiro convertido não pode ser escrito.</translation>
    </message>
    <message>
        <source>The converted file cannot be written: %1</source>
        <translation>Não é possível escrever o ficheiro convertido: %1</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Um GIF precisa de pelo menos 16 píxeis em cada lado.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 frames cannot be read and are left out.</source>
        <translation>
            <numerusform>%n de %1 fotogramas não pode ser lido e foi omitido.</numerusform>
            <numerusform>%n de %1 fotogramas não podem ser lidos e foram omitidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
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
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
</context>
<context>
    <name>IQDecodeDamage</name>
    <message>
        <source>The file is damaged: part of the picture is missing.</source>
        <translation>O ficheiro está danificado: falta uma parte da imagem.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Conversão em lote</translation>
    </message>
    <message>
        <source>IDS_BACK</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Compositor de ícones</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>Super-resolução com IA</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Mantenha premido para mostrar a imagem original.</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Tem a certeza de que pretende removê-lo? (O ficheiro original será mantido.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Falha ao exportar o ficheiro.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>A largura e a altura da imagem não são iguais. Redimensione-a e tente novamente.</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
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
        <translation>Exportar</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Opção:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Exportar o fotograma atual</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Exportar todos os fotogramas</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Exportar animação</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Aplicar as definições de conversão</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>A pasta selecionada não existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>A pasta selecionada não tem permissões de escrita.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 já existe. Pretende substituí-lo?</translation>
    </message>
</context>
<context>
    <name>IQExportJob</name>
    <message>
        <source>Files written: %1.</source>
        <translation>Ficheiros escritos: %1.</translation>
    </message>
    <message>
        <source>Export finished.</source>
        <translation>Exportação concluída.</translation>
    </message>
    <message>
        <source>The file could not be written: %1</source>
        <translation>Não foi possível escrever o ficheiro: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>IQFileCost</name>
    <message>
        <source>The image needs more than %1 MB of memory to be read.</source>
        <translation>A leitura da imagem precisa de mais de %1 MB de memória.</translation>
    </message>
    <message>
        <source>The image holds far more picture data than its size needs, so it is not read.</source>
        <translation>A imagem contém muito mais dados de imagem do que o seu tamanho precisa, por isso não é lida.</translation>
    </message>
    <message numerus="yes">
        <source>The JPEG file is made of more than %n scans, far more than a picture needs, so it is not read.</source>
        <translation>
            <numerusform>O ficheiro JPEG é composto por mais de %n varrimento, muito mais do que uma imagem precisa, por isso não é lido.</numerusform>
            <numerusform>O ficheiro JPEG é composto por mais de %n varrimentos, muito mais do que uma imagem precisa, por isso não é lido.</numerusform>
        </translation>
    </message>
    <message>
        <source>The compressed SVG file unpacks to more than %1 MB, so it is not read.</source>
        <translation>O ficheiro SVG comprimido descomprime-se em mais de %1 MB, por isso não é lido.</translation>
    </message>
    <message>
        <source>The MNG file draws more than %1 megapixels without a pause (its pictures and loops together), so it is not read.</source>
        <translation>O ficheiro MNG desenha mais de %1 megapíxeis sem pausa (as suas imagens e ciclos em conjunto), por isso não é lido.</translation>
    </message>
    <message numerus="yes">
        <source>The ICNS file is made of more than %n blocks, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>O ficheiro ICNS é composto por mais de %n bloco, muito mais do que um ícone precisa, por isso não é lido.</numerusform>
            <numerusform>O ficheiro ICNS é composto por mais de %n blocos, muito mais do que um ícone precisa, por isso não é lido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The ICO file lists more than %n pictures, far more than an icon needs, so it is not read.</source>
        <translation>
            <numerusform>O ficheiro ICO lista mais de %n imagem, muito mais do que um ícone precisa, por isso não é lido.</numerusform>
            <numerusform>O ficheiro ICO lista mais de %n imagens, muito mais do que um ícone precisa, por isso não é lido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A page of the TIFF file is made of JPEG strips or tiles that together have more scans than the %n a picture of its size may have, so it is not read.</source>
        <translation>
            <numerusform>Uma página do ficheiro TIFF é feita de tiras ou mosaicos JPEG que, juntos, têm mais varrimentos do que uma imagem do seu tamanho pode ter (no máximo %n), por isso não é lido.</numerusform>
            <numerusform>Uma página do ficheiro TIFF é feita de tiras ou mosaicos JPEG que, juntos, têm mais varrimentos do que uma imagem do seu tamanho pode ter (no máximo %n), por isso não é lido.</numerusform>
        </translation>
    </message>
    <message>
        <source>The image&apos;s texts, colour profiles and camera data come to at least %1 MB as they are read, more than the %2 MB a picture may carry, so it is not read.</source>
        <translation>Os textos, perfis de cor e dados da câmara da imagem somam pelo menos %1 MB ao serem lidos, mais do que os %2 MB que uma imagem pode conter, por isso não é lida.</translation>
    </message>
    <message>
        <source>The TIFF file is cut into %1 strips or tiles, far more than a picture of its size needs, so it is not read.</source>
        <translation>O ficheiro TIFF está dividido em %1 faixas ou mosaicos, muito mais do que uma imagem deste tamanho precisa, por isso não é lido.</translation>
    </message>
    <message>
        <source>One of the image&apos;s texts or camera data is larger than the %1 MB a reader takes in one piece, so it is not read.</source>
        <translation>Um dos textos ou os dados da câmara da imagem excedem os %1 MB que um leitor aceita de uma só vez, por isso não é lida.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Include icon size:</source>
        <translation>Incluir tamanhos de ícone:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>A qualidade poderá ser baixa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Compositor de ícones</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Guardar ícone</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Falha ao guardar.</translation>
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
        <translation>Converter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Mudança de nome em lote</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Converter as imagens selecionadas</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Converter todas as imagens</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n Photo(s)</source>
        <translation>
            <numerusform>%n fotografia</numerusform>
            <numerusform>%n fotografias</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is still hidden as %2</source>
        <translation>%1 continua oculto como %2</translation>
    </message>
    <message>
        <source>The record is kept as %1.</source>
        <translation>O registo foi guardado como %1.</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was set aside unread, as it does not describe a rename this program made.</source>
        <translation>O registo de uma mudança de nome interrompida foi posto de parte sem ser lido, porque não descreve uma mudança de nome feita por este programa.</translation>
    </message>
    <message>
        <source>No file was renamed: the plan that lets a rename cut short be finished or undone could not be saved in %1 (%2).</source>
        <translation>Nenhum ficheiro mudou de nome: o plano que permite concluir ou anular uma mudança de nome interrompida não pôde ser guardado em %1 (%2).</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been finished: %n file(s) were given their new names.</source>
        <translation>
            <numerusform>Uma mudança de nome interrompida foi concluída: %n ficheiro recebeu o novo nome.</numerusform>
            <numerusform>Uma mudança de nome interrompida foi concluída: %n ficheiros receberam os novos nomes.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short after every file had its new name, so no file had to move.</source>
        <translation>Uma mudança de nome foi interrompida quando todos os ficheiros já tinham o novo nome, pelo que nenhum ficheiro teve de ser movido.</translation>
    </message>
    <message numerus="yes">
        <source>A rename that was cut short has been undone: %n file(s) were given their old names back.</source>
        <translation>
            <numerusform>Uma mudança de nome interrompida foi anulada: %n ficheiro recuperou o nome antigo.</numerusform>
            <numerusform>Uma mudança de nome interrompida foi anulada: %n ficheiros recuperaram os nomes antigos.</numerusform>
        </translation>
    </message>
    <message>
        <source>A rename was cut short before any file had moved, so no file had to move.</source>
        <translation>Uma mudança de nome foi interrompida antes de algum ficheiro ser movido, pelo que nenhum ficheiro teve de ser movido.</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografia</translation>
    </message>
    <message numerus="yes">
        <source>%n renames were cut short.</source>
        <translation>
            <numerusform>%n mudança de nome foi interrompida.</numerusform>
            <numerusform>%n mudanças de nome foram interrompidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their new names.</source>
        <translation>
            <numerusform>%n ficheiro recebeu o novo nome.</numerusform>
            <numerusform>%n ficheiros receberam os novos nomes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were given their old names back.</source>
        <translation>
            <numerusform>%n ficheiro recuperou o nome antigo.</numerusform>
            <numerusform>%n ficheiros recuperaram os nomes antigos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were set aside unread, as they do not describe a rename this program made.</source>
        <translation>
            <numerusform>%n registo foi posto de parte sem ser lido, porque não descreve uma mudança de nome feita por este programa.</numerusform>
            <numerusform>%n registos foram postos de parte sem serem lidos, porque não descrevem uma mudança de nome feita por este programa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be renamed.</source>
        <translation>
            <numerusform>Não foi possível mudar o nome de %n ficheiro.</numerusform>
            <numerusform>Não foi possível mudar o nome de %n ficheiros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them stay under a hidden name until the next start or rename tries again to put them back.</source>
        <translation>
            <numerusform>%n deles fica com um nome oculto até o próximo arranque ou mudança de nome voltar a tentar repô-lo.</numerusform>
            <numerusform>%n deles ficam com um nome oculto até o próximo arranque ou mudança de nome voltar a tentar repô-los.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) named in a record set aside stay under a hidden name; the details say where.</source>
        <translation>
            <numerusform>%n ficheiro indicado num registo posto de parte fica com um nome oculto; os detalhes dizem onde.</numerusform>
            <numerusform>%n ficheiros indicados num registo posto de parte ficam com um nome oculto; os detalhes dizem onde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as they were no longer there: another program moved or deleted them.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome porque já não existia: outro programa moveu-o ou eliminou-o.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome porque já não existiam: outro programa moveu-os ou eliminou-os.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their new name would be longer than the file system allows.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome porque o novo nome seria mais longo do que o sistema de ficheiros permite.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome porque o novo nome seria mais longo do que o sistema de ficheiros permite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as another file took their new name meanwhile.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome porque entretanto outro ficheiro ficou com o novo nome.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome porque entretanto outros ficheiros ficaram com os novos nomes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as you have no rights to change their folder.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome porque não tem permissão para alterar a pasta dele.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome porque não tem permissão para alterar a pasta deles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as their folder is read-only.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome porque a pasta dele é só de leitura.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome porque a pasta deles é só de leitura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk is full.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome porque o disco está cheio.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome porque o disco está cheio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed as the disk could not be read or written.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome porque não foi possível ler ou escrever no disco.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome porque não foi possível ler ou escrever no disco.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: %1.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome: %1.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 keeps its name</source>
        <translation>%1 mantém o nome</translation>
    </message>
    <message>
        <source>%1 is now %2</source>
        <translation>%1 é agora %2</translation>
    </message>
    <message>
        <source>%1 was not found where it was; the next start or rename looks for it there again</source>
        <translation>%1 não foi encontrado onde estava; o próximo arranque ou mudança de nome volta a procurá-lo lá</translation>
    </message>
    <message>
        <source>%1 was found under none of its names</source>
        <translation>%1 não foi encontrado com nenhum dos seus nomes</translation>
    </message>
    <message>
        <source>%1 was found under none of its names; %2 may be it, saved over by another program</source>
        <translation>%1 não foi encontrado com nenhum dos seus nomes; %2 pode ser ele, gravado por cima por outro programa</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not found where they were, as their folder is gone, moved, empty or on a disk that is not mounted. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n ficheiro não foi encontrado onde estava, porque a pasta desapareceu, foi movida, está vazia ou está num disco não montado. O registo é mantido, e o próximo arranque ou mudança de nome volta a procurá-lo lá; os detalhes dizem onde estava.</numerusform>
            <numerusform>%n ficheiros não foram encontrados onde estavam, porque a pasta desapareceu, foi movida, está vazia ou está num disco não montado. O registo é mantido, e o próximo arranque ou mudança de nome volta a procurá-los lá; os detalhes dizem onde estavam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as other files hold both their names; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n ficheiro fica com um nome oculto, porque outros ficheiros têm os seus dois nomes; o próximo arranque ou mudança de nome volta a tentar.</numerusform>
            <numerusform>%n ficheiros ficam com um nome oculto, porque outros ficheiros têm os seus dois nomes; o próximo arranque ou mudança de nome volta a tentar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are out of reach: another folder or disk now stands where their folder was. The record is kept, and the next start or rename looks for them there again; the details say where they were.</source>
        <translation>
            <numerusform>%n ficheiro está fora de alcance: outra pasta ou outro disco ocupa agora o lugar da sua pasta. O registo é mantido, e o próximo arranque ou mudança de nome volta a procurá-lo lá; os detalhes dizem onde estava.</numerusform>
            <numerusform>%n ficheiros estão fora de alcance: outra pasta ou outro disco ocupa agora o lugar da sua pasta. O registo é mantido, e o próximo arranque ou mudança de nome volta a procurá-los lá; os detalhes dizem onde estavam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) stay under a hidden name, as their disk is read-only; the next start or rename tries again.</source>
        <translation>
            <numerusform>%n ficheiro fica com um nome oculto, porque o seu disco é só de leitura; o próximo arranque ou mudança de nome volta a tentar.</numerusform>
            <numerusform>%n ficheiros ficam com um nome oculto, porque o seu disco é só de leitura; o próximo arranque ou mudança de nome volta a tentar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were found under none of their names: another program moved or deleted them; the details name them.</source>
        <translation>
            <numerusform>%n ficheiro não foi encontrado com nenhum dos seus nomes: outro programa moveu-o ou eliminou-o; os detalhes indicam-no.</numerusform>
            <numerusform>%n ficheiros não foram encontrados com nenhum dos seus nomes: outro programa moveu-os ou eliminou-os; os detalhes indicam-nos.</numerusform>
        </translation>
    </message>
    <message>
        <source>If their folder was deleted for good, Stop Looking sets the record aside.</source>
        <translation>Se a pasta deles foi eliminada de vez, «Deixar de procurar» põe o registo de parte.</translation>
    </message>
    <message>
        <source>The record of a rename that was cut short was damaged and was read as far as it could be; the files it had hidden were looked for by their hidden names.</source>
        <translation>O registo de uma mudança de nome interrompida estava danificado e foi lido até onde foi possível; os ficheiros que tinha ocultado foram procurados pelos seus nomes ocultos.</translation>
    </message>
    <message>
        <source>A rename that was cut short could not be put right yet.</source>
        <translation>Uma mudança de nome interrompida ainda não pôde ser corrigida.</translation>
    </message>
    <message>
        <source>A rename that was cut short could be neither finished nor undone.</source>
        <translation>Uma mudança de nome interrompida não pôde ser concluída nem anulada.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were moved; the details say where.</source>
        <translation>
            <numerusform>%n ficheiro foi movido; os detalhes dizem para onde.</numerusform>
            <numerusform>%n ficheiros foram movidos; os detalhes dizem para onde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) now have their new names and the others their old ones, as other files hold names the rest need; the details name each.</source>
        <translation>
            <numerusform>%n ficheiro tem agora o novo nome e os restantes o antigo, porque outros ficheiros têm nomes de que os restantes precisam; os detalhes indicam cada um.</numerusform>
            <numerusform>%n ficheiros têm agora o novo nome e os restantes o antigo, porque outros ficheiros têm nomes de que os restantes precisam; os detalhes indicam cada um.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of them were damaged and were read as far as they could be.</source>
        <translation>
            <numerusform>%n dos registos estava danificado e foi lido até onde foi possível.</numerusform>
            <numerusform>%n dos registos estavam danificados e foram lidos até onde foi possível.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not renamed: another program moved or deleted their folder, or another folder of the rename, while it ran, so the rename stopped.</source>
        <translation>
            <numerusform>%n ficheiro não mudou de nome: outro programa moveu ou eliminou a sua pasta, ou outra pasta da mudança de nome, enquanto esta decorria, pelo que a mudança de nome parou.</numerusform>
            <numerusform>%n ficheiros não mudaram de nome: outro programa moveu ou eliminou a sua pasta, ou outra pasta da mudança de nome, enquanto esta decorria, pelo que a mudança de nome parou.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop Looking</source>
        <translation>Deixar de procurar</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) had their new names before it stopped.</source>
        <translation>
            <numerusform>%n ficheiro já tinha o novo nome antes de parar.</numerusform>
            <numerusform>%n ficheiros já tinham o novo nome antes de parar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found again.</source>
        <translation>A pasta %1 não voltou a ser encontrada.</translation>
    </message>
    <message>
        <source>The folder %1 is now %2; the files are there.</source>
        <translation>A pasta %1 é agora %2; os ficheiros estão lá.</translation>
    </message>
</context>
<context>
    <name>IQImageSavingHelper</name>
    <message>
        <source>Its colour profile of %1 MB is more than a %2 file holds and was left out.</source>
        <translation>O perfil de cor de %1 MB excede o que um ficheiro %2 pode conter e foi omitido.</translation>
    </message>
    <message numerus="yes">
        <source>The picture is %1 x %2 pixels, too large for a %3 file: it holds at most %Ln pixels on each side.</source>
        <translation>
            <numerusform>A imagem tem %1 x %2 píxeis, demasiado grande para um ficheiro %3: este comporta no máximo %Ln píxel em cada lado.</numerusform>
            <numerusform>A imagem tem %1 x %2 píxeis, demasiado grande para um ficheiro %3: este comporta no máximo %Ln píxeis em cada lado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Selecionar marca de água</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Remover marca de água</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>da largura da imagem</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>da altura da imagem</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>da marca de água</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Canto superior direito</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Centro superior</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Centro inferior</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizada</translation>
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
        <translation>Falha ao abrir.</translation>
    </message>
</context>
<context>
    <name>IQLocaleTexts</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IQOutputFile</name>
    <message>
        <source>The file could not be written completely.</source>
        <translation>Não foi possível escrever o ficheiro por completo.</translation>
    </message>
    <message>
        <source>The temporary file cannot be locked: %1</source>
        <translation>Não é possível bloquear o ficheiro temporário: %1</translation>
    </message>
</context>
<context>
    <name>IQOutputReport</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o ficheiro.</translation>
    </message>
    <message>
        <source>This format cannot be written here.</source>
        <translation>Este formato não pode ser escrito aqui.</translation>
    </message>
    <message>
        <source>A GIF needs at least 16 pixels on each side.</source>
        <translation>Um GIF precisa de pelo menos 16 píxeis em cada lado.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Não foi possível escrever a imagem convertida.</translation>
    </message>
    <message>
        <source>... and %1 more (see the details).</source>
        <translation>... e mais %1 (ver os detalhes).</translation>
    </message>
</context>
<context>
    <name>IQReadableFile</name>
    <message>
        <source>This is a folder, not an image file.</source>
        <translation>Isto é uma pasta, não um ficheiro de imagem.</translation>
    </message>
    <message>
        <source>This is a pipe, socket or device, not an image file.</source>
        <translation>Isto é um pipe, socket ou dispositivo, não um ficheiro de imagem.</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Sufixo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Começar em:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome original</translation>
    </message>
</context>
<context>
    <name>IQRenameJournal</name>
    <message>
        <source>too many files for one rename</source>
        <translation>demasiados ficheiros para uma só mudança de nome</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
    </message>
</context>
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Por largura</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Por altura</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>píxeis/polegada</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ampliar imagens pequenas</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Percentagem:</translation>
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
        <translation>Rodar:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Inverter:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Rodar para a esquerda</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rodar para a direita</translation>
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
        <translation>da largura da imagem</translation>
    </message>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Tipo de letra:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Canto superior direito</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Centro superior</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Centro inferior</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizada</translation>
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
        <translation>Não há memória suficiente para codificar o ficheiro VovU.</translation>
    </message>
    <message>
        <source>The VovU encoder cannot encode this picture.</source>
        <translation>O codificador VovU não consegue codificar esta imagem.</translation>
    </message>
</context>
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>Arraste as suas fotografias para aqui</translation>
    </message>
</context>
<context>
    <name>IQWorkerProgress</name>
    <message>
        <source>Stopping...</source>
        <translation>A interromper...</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes sobre o produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar o apoio ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>O idioma foi alterado com êxito. Reinicie a aplicação.</translation>
    </message>
    <message>
        <source>The program could not be restarted. The new language will be used the next time you start it.</source>
        <translation>Não foi possível reiniciar o programa. O novo idioma será utilizado da próxima vez que o iniciar.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Nenhuma impressora encontrada&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientação da página:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modo de cor:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de cinzentos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Falha ao imprimir.</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro PDF.</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Escolher a localização do PDF</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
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
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Selecionar marca de água</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível escrever %1</translation>
    </message>
    <message>
        <source>All Images</source>
        <translation>Todas as imagens</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Adicionar predefinição</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Remover predefinição</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Presets are unavailable: the preset database cannot be opened.</source>
        <translation>Predefinições indisponíveis: não é possível abrir a base de dados de predefinições.</translation>
    </message>
    <message>
        <source>This preset no longer exists.</source>
        <translation>Esta predefinição já não existe.</translation>
    </message>
    <message>
        <source>This preset is damaged and cannot be loaded.</source>
        <translation>Esta predefinição está danificada e não pode ser carregada.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar predefinição</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Introduza o nome da predefinição:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Introduza o nome da predefinição.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Já existe uma predefinição com este nome.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Não foi possível guardar a predefinição.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Pretende remover esta predefinição?</translation>
    </message>
    <message>
        <source>The preset could not be removed.</source>
        <translation>Não foi possível remover a predefinição.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn Off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
</context>
</TS>
