<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Arbolux</source>
        <translation>Sobre o Arbolux</translation>
    </message>
    <message>
        <source>Arbolux %1</source>
        <translation>Arbolux %1</translation>
    </message>
    <message>
        <source>Arbolux classifies raster imagery into where a class is present and where it is absent. You choose one or more rasters, vector layers whose points, lines or polygons mark where the class is present and where it is absent, and an output GeoTIFF. Arbolux samples every band under those features, trains an OpenCV decision tree or random forest on the samples and writes a one-band 8-bit GeoTIFF on the input&apos;s grid: 1 where it predicts the class, 0 elsewhere. It can keep the training points, median-filter the result and add it to the map. The same classification runs without QGIS as the command arbolux-classify.</source>
        <translation>O Arbolux classifica imagens raster segundo onde uma classe está presente e onde está ausente. Você escolhe um ou mais rasters, camadas vetoriais cujos pontos, linhas ou polígonos marcam onde a classe está presente e onde está ausente, e um GeoTIFF de saída. O Arbolux amostra cada banda sob essas feições, treina com as amostras uma árvore de decisão ou uma floresta aleatória do OpenCV e grava um GeoTIFF de uma banda de 8 bits na grade da entrada: 1 onde prevê a classe, 0 no restante. Ele pode manter os pontos de treinamento, aplicar um filtro de mediana ao resultado e adicioná-lo ao mapa. A mesma classificação é executada sem o QGIS pelo comando arbolux-classify.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 2 or later.</source>
        <translation>Licença: Licença Pública Geral GNU, versão 2 ou posterior.</translation>
    </message>
    <message>
        <source>Built with QGIS %1, Qt %2, GDAL %3 and OpenCV %4.</source>
        <translation>Compilado com QGIS %1, Qt %2, GDAL %3 e OpenCV %4.</translation>
    </message>
    <message>
        <source>Read me: %1</source>
        <translation>Leia-me: %1</translation>
    </message>
</context>
<context>
    <name>ApplyModelAlgorithm</name>
    <message>
        <source>Apply saved model</source>
        <translation>Aplicar modelo salvo</translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,model,apply,saved</source>
        <translation>classificação,árvore de decisão,floresta aleatória,modelo,aplicar,salvo</translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml)</source>
        <translation>Modelos do Arbolux (*_tree.yaml *_forest.yaml);;Arquivos YAML (*.yaml *.yml)</translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation>Raster classificado</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Raster generalizado</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilidade de presença</translation>
    </message>
    <message>
        <source>No saved model was given: choose a NAME_tree.yaml or NAME_forest.yaml an earlier run saved.</source>
        <translation>Nenhum modelo salvo foi informado: escolha um NAME_tree.yaml ou NAME_forest.yaml salvo por uma execução anterior.</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>The rasters to classify, stacked band by band in the order given; they must have the bands, in the same order, of the raster the model was trained on.</source>
        <translation>Os rasters a classificar, empilhados banda a banda na ordem informada; eles devem ter as bandas, na mesma ordem, do raster em que o modelo foi treinado.</translation>
    </message>
    <message>
        <source>Saved model</source>
        <translation>Modelo salvo</translation>
    </message>
    <message>
        <source>A NAME_tree.yaml or NAME_forest.yaml an earlier Arbolux run saved.</source>
        <translation>Um NAME_tree.yaml ou NAME_forest.yaml salvo por uma execução anterior do Arbolux.</translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation>Generalizar o resultado</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Tamanho do kernel</translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif, the presence probability of a saved forest: per pixel the percentage of its trees voting presence (0-100; 255 where the map has no value).</source>
        <translation>Grava também NAME_probability.tif, a probabilidade de presença de uma floresta salva: em cada pixel, a porcentagem de suas árvores que votam por presença (0-100; 255 onde o mapa não tem valor).</translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation>O GeoTIFF de uma banda de 8 bits com as previsões; os demais arquivos são gravados ao lado dele com seu nome base.</translation>
    </message>
    <message>
        <source>Classifies rasters with a tree or forest file an earlier Arbolux run saved (NAME_tree.yaml or NAME_forest.yaml), without training, into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first; they must have the bands, in the same order, of the raster the model was trained on. The same model on the same raster gives, byte for byte, the map of the run that trained it. A model trained from layers with a class field keeps its classes: the map holds their codes with their colours and names, NAME.qml beside it gives QGIS the same look, the generalisation is a majority filter and the probability has one band per class.

No model file is written; the NAME_tree.yaml and NAME_forest.yaml an earlier run left beside the output are removed, but the model applied. A model file Arbolux did not write, one cut short or changed, or one of another band count is refused with the reason, and nothing is written.</source>
        <translation>Classifica rasters com um arquivo de árvore ou de floresta salvo por uma execução anterior do Arbolux (NAME_tree.yaml ou NAME_forest.yaml), sem treinamento, em um GeoTIFF de uma banda de 8 bits com a grade da entrada. Vários rasters são antes empilhados banda a banda; eles devem ter as bandas, na mesma ordem, do raster em que o modelo foi treinado. O mesmo modelo no mesmo raster gera, byte a byte, o mapa da execução que o treinou. Um modelo treinado a partir de camadas com um campo de classe mantém suas classes: o mapa contém seus códigos com suas cores e nomes, NAME.qml ao lado dá ao QGIS a mesma aparência, a generalização é um filtro de maioria e a probabilidade tem uma banda por classe.

Nenhum arquivo de modelo é gravado; os NAME_tree.yaml e NAME_forest.yaml que uma execução anterior deixou ao lado da saída são removidos, exceto o modelo aplicado. Um arquivo de modelo que o Arbolux não gravou, um arquivo truncado ou alterado, ou um modelo de outro número de bandas é recusado com o motivo, e nada é gravado.</translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below.</source>
        <translation>Grava também NAME_smooth.tif, o resultado com filtro de mediana (em um mapa de classes: com filtro de maioria) com o tamanho de kernel abaixo.</translation>
    </message>
    <message>
        <source>The width in pixels of the median (or majority) filter of the generalisation.</source>
        <translation>A largura em pixels do filtro de mediana (ou de maioria) da generalização.</translation>
    </message>
    <message>
        <source>Map style (NAME.qml)</source>
        <translation>Estilo do mapa (NAME.qml)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
</context>
<context>
    <name>ArboluxEngine</name>
    <message>
        <source>undefined</source>
        <translation>indefinido</translation>
    </message>
    <message>
        <source>  overall accuracy %1, kappa %2</source>
        <translation>  exatidão global %1, kappa %2</translation>
    </message>
    <message>
        <source>  %1: precision %2, recall %3, F1 %4</source>
        <translation>  %1: precisão %2, revocação %3, F1 %4</translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted absence / presence): absence %1; presence %2</source>
        <translation>  matriz de confusão (linhas: referência; colunas: ausência / presença previstas): ausência %1; presença %2</translation>
    </message>
    <message>
        <source>%1: %2 from %3 features</source>
        <translation>%1: %2 de %3 feições</translation>
    </message>
    <message>
        <source>%1 (%2 features)</source>
        <translation>%1 (%2 feições)</translation>
    </message>
    <message>
        <source>grouped by training feature</source>
        <translation>agrupadas por feição de treinamento</translation>
    </message>
    <message>
        <source>grouped by training feature; %1 grouped by %2 x %2 pixel blocks instead, having fewer features than folds</source>
        <translation>agrupadas por feição de treinamento; %1 agrupada em blocos de %2 x %2 pixels, por ter menos feições que partições</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Cross-validation, %1 folds %2%3:</source>
        <translation>Validação cruzada, %1 partições %2%3:</translation>
    </message>
    <message>
        <source>; each fold&apos;s model trained on an even subset of %1 of its samples</source>
        <translation>; o modelo de cada partição foi treinado com um subconjunto uniforme de %1 de suas amostras</translation>
    </message>
    <message>
        <source>Validation layers, %1 presence and %2 absence samples (%3 of them also training pixels):</source>
        <translation>Camadas de validação, %1 amostras de presença e %2 de ausência (%3 delas também pixels de treinamento):</translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2</source>
        <translation>Ajuste ao treinamento: exatidão global %1, kappa %2</translation>
    </message>
    <message>
        <source>Training samples: %1 presence (%2), %3 absence (%4)</source>
        <translation>Amostras de treinamento: %1 de presença (%2), %3 de ausência (%4)</translation>
    </message>
    <message>
        <source>random forest</source>
        <translation>floresta aleatória</translation>
    </message>
    <message>
        <source>decision tree</source>
        <translation>árvore de decisão</translation>
    </message>
    <message>
        <source>Model: %1 (%2); bands: %3</source>
        <translation>Modelo: %1 (%2); bandas: %3</translation>
    </message>
    <message>
        <source>Forest: %1 trees, out-of-bag error %2; variable importance: %3</source>
        <translation>Floresta: %1 árvores, erro fora da amostra (OOB) %2; importância das variáveis: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Observação: %1</translation>
    </message>
    <message>
        <source>cross-validated accuracy %1, kappa %2</source>
        <translation>exatidão por validação cruzada %1, kappa %2</translation>
    </message>
    <message>
        <source>validation accuracy %1, kappa %2</source>
        <translation>exatidão de validação %1, kappa %2</translation>
    </message>
    <message>
        <source>training accuracy %1 (no independent estimate)</source>
        <translation>exatidão de treinamento %1 (sem estimativa independente)</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 aviso</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avisos</translation>
    </message>
    <message>
        <source>The model of validation fold %1 could not classify its samples.</source>
        <translation>O modelo da partição de validação %1 não conseguiu classificar suas amostras.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo informado</translation>
    </message>
    <message>
        <source>OpenCV could not train or apply the model: %1</source>
        <translation>O OpenCV não conseguiu treinar ou aplicar o modelo: %1</translation>
    </message>
    <message>
        <source>There is not enough memory for this classification. Use fewer or smaller training layers, or a smaller raster.</source>
        <translation>Não há memória suficiente para esta classificação. Use menos camadas de treinamento, ou camadas menores, ou um raster menor.</translation>
    </message>
    <message>
        <source>The classification failed: %1</source>
        <translation>A classificação falhou: %1</translation>
    </message>
    <message>
        <source>The classification failed with an unknown error.</source>
        <translation>A classificação falhou com um erro desconhecido.</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>a inicialização</translation>
    </message>
    <message>
        <source>stacking the rasters</source>
        <translation>o empilhamento dos rasters</translation>
    </message>
    <message>
        <source>collecting the training data</source>
        <translation>a coleta dos dados de treinamento</translation>
    </message>
    <message>
        <source>training the model</source>
        <translation>o treinamento do modelo</translation>
    </message>
    <message>
        <source>classifying the raster</source>
        <translation>a classificação do raster</translation>
    </message>
    <message>
        <source>generalising the result</source>
        <translation>a generalização do resultado</translation>
    </message>
    <message>
        <source>saving the files</source>
        <translation>o salvamento dos arquivos</translation>
    </message>
    <message>
        <source>The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. Uncheck &quot;Output values are discrete class labels&quot; and run again.</source>
        <translation>O raster contém valores de banda que não são números inteiros e não podem ser usados como rótulos de classe discretos. Desmarque &quot;Os valores de saída são rótulos de classe discretos&quot; e execute novamente.</translation>
    </message>
    <message>
        <source>Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.
Error: %3</source>
        <translation>A leitura das linhas %1 a %2 do raster de entrada falhou. Verifique se o arquivo está completo e pode ser lido.
Erro: %3</translation>
    </message>
    <message>
        <source>Writing the output raster failed at row %1. Check the free space of its folder.
Error: %2</source>
        <translation>A gravação do raster de saída falhou na linha %1. Verifique o espaço livre da pasta.
Erro: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started (%2). Check that GDAL&apos;s command-line utilities are installed and on the search path.</source>
        <translation>Não foi possível iniciar &quot;%1&quot; (%2). Verifique se os utilitários de linha de comando do GDAL estão instalados e no caminho de busca.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not finish (%2).</source>
        <translation>&quot;%1&quot; não terminou (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; crashed.</source>
        <translation>&quot;%1&quot; travou.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exited with code %2.</source>
        <translation>&quot;%1&quot; terminou com o código %2.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels from %3, %4 to %5, %6</source>
        <translation>%1 x %2 pixels de %3, %4 a %5, %6</translation>
    </message>
    <message>
        <source>their CRSs differ (%1 and %2)</source>
        <translation>seus SRC diferem (%1 e %2)</translation>
    </message>
    <message>
        <source>their pixel sizes differ (%1 x %2 and %3 x %4)</source>
        <translation>seus tamanhos de pixel diferem (%1 x %2 e %3 x %4)</translation>
    </message>
    <message>
        <source>their extents differ (%1, and %2)</source>
        <translation>suas extensões diferem (%1, e %2)</translation>
    </message>
    <message>
        <source>Cannot give the stacked raster %1 its bands&apos; no-data values: %2</source>
        <translation>Não é possível atribuir ao raster empilhado %1 os valores sem dados de suas bandas: %2</translation>
    </message>
    <message>
        <source>There is no raster to merge.</source>
        <translation>Não há raster para mesclar.</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>O diretório de trabalho %1 não existe.</translation>
    </message>
    <message>
        <source>Cannot open raster %1 (%2): %3</source>
        <translation>Não é possível abrir o raster %1 (%2): %3</translation>
    </message>
    <message>
        <source>Cannot stack %1 (%2) and %3 (%4): %5. Bring them onto one grid first (for example with gdalwarp), then run again.</source>
        <translation>Não é possível empilhar %1 (%2) e %3 (%4): %5. Leve-os antes para uma mesma grade (por exemplo com gdalwarp) e execute novamente.</translation>
    </message>
    <message>
        <source>Cannot extract band %1 of raster %2 (%3): %4</source>
        <translation>Não é possível extrair a banda %1 do raster %2 (%3): %4</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: the old file %1 cannot be removed.</source>
        <translation>Não é possível mesclar as bandas em um raster: o arquivo antigo %1 não pode ser removido.</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: %1</source>
        <translation>Não é possível mesclar as bandas em um raster: %1</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: &quot;%1&quot; finished without writing %2.</source>
        <translation>Não é possível mesclar as bandas em um raster: &quot;%1&quot; terminou sem gravar %2.</translation>
    </message>
    <message>
        <source>GDAL&apos;s GTiff driver is not available. Check the GDAL installation.</source>
        <translation>O driver GTiff do GDAL não está disponível. Verifique a instalação do GDAL.</translation>
    </message>
    <message>
        <source>Cannot open raster %1: %2</source>
        <translation>Não é possível abrir o raster %1: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>The kernel size %1 cannot be used; choose an odd size from 1 to %2.</source>
        <translation>O tamanho de kernel %1 não pode ser usado; escolha um tamanho ímpar de 1 a %2.</translation>
    </message>
    <message>
        <source>Cannot read the classified raster %1: %2</source>
        <translation>Não é possível ler o raster classificado %1: %2</translation>
    </message>
    <message>
        <source>The classified raster %1 has no band.</source>
        <translation>O raster classificado %1 não tem nenhuma banda.</translation>
    </message>
    <message>
        <source>The classified raster %1 is %2 x %3 pixels, but the grid it should have is %4 x %5 pixels.</source>
        <translation>O raster classificado %1 tem %2 x %3 pixels, mas a grade que ele deveria ter é de %4 x %5 pixels.</translation>
    </message>
    <message>
        <source>The window %1 does not fit the classified raster %2 (%3 x %4 pixels) or its grid (%5 x %6 pixels).</source>
        <translation>A janela %1 não cabe no raster classificado %2 (%3 x %4 pixels) ou em sua grade (%5 x %6 pixels).</translation>
    </message>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation>Não é possível criar o raster suavizado %1: %2</translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: %2</source>
        <translation>Não é possível suavizar o raster classificado %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the smoothed raster %1: %2</source>
        <translation>Não é possível gravar o raster suavizado %1: %2</translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: not enough memory.</source>
        <translation>Não é possível suavizar o raster classificado %1: memória insuficiente.</translation>
    </message>
    <message>
        <source>The window %1 holds no pixel.</source>
        <translation>A janela %1 não contém nenhum pixel.</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>camada %1</translation>
    </message>
    <message>
        <source>presence %1 and absence %2: %3</source>
        <translation>presença %1 e ausência %2: %3</translation>
    </message>
    <message>
        <source>%1 pixels hold both presence and absence samples (%2), so the model is trained on contradicting labels there. Check where these layers overlap.</source>
        <translation>%1 pixels contêm amostras de presença e de ausência ao mesmo tempo (%2), de modo que ali o modelo é treinado com rótulos contraditórios. Verifique onde essas camadas se sobrepõem.</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>presença</translation>
    </message>
    <message>
        <source>absence</source>
        <translation>ausência</translation>
    </message>
    <message>
        <source>Only %1 %2 samples were collected (fewer than %3): the model and its accuracy figures are unreliable. Add %2 features.</source>
        <translation>Apenas %1 amostras de %2 foram coletadas (menos de %3): o modelo e seus números de exatidão não são confiáveis. Adicione feições de %2.</translation>
    </message>
    <message>
        <source>The accuracy estimate asks for %1 validation folds, but only %2 training samples were collected: each fold needs at least one sample. Choose at most %2 folds, or 0 to skip the estimate.</source>
        <translation>A estimativa de exatidão pede %1 partições de validação, mas apenas %2 amostras de treinamento foram coletadas: cada partição precisa de pelo menos uma amostra. Escolha no máximo %2 partições, ou 0 para dispensar a estimativa.</translation>
    </message>
    <message>
        <source>The validation layers gave no sample inside the raster, so the report has no validation part. Check that they overlap the raster and hold features.</source>
        <translation>As camadas de validação não geraram nenhuma amostra dentro do raster, portanto o relatório não tem parte de validação. Verifique se elas se sobrepõem ao raster e contêm feições.</translation>
    </message>
    <message>
        <source>The validation layers gave only %1 samples (%2) and no %3 sample inside the raster, so the map cannot be scored on them and the report has no validation part. Give presence and absence validation layers that overlap the raster.</source>
        <translation>As camadas de validação geraram apenas %1 amostras (%2) e nenhuma amostra de %3 dentro do raster, portanto o mapa não pode ser avaliado com elas e o relatório não tem parte de validação. Informe camadas de validação de presença e de ausência que se sobreponham ao raster.</translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on pixels that are also training samples, which flatters the validation scores. Use validation features apart from the training features.</source>
        <translation>%1 das %2 amostras de validação estão em pixels que também são amostras de treinamento, o que infla os resultados da validação. Use feições de validação separadas das feições de treinamento.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all %1 samples lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on %1. Add %1 features, or give validation layers.</source>
        <translation>Sem estimativa de exatidão por validação cruzada: todas as amostras de %1 estão em uma única feição e em um único bloco de %2 x %2 pixels, de modo que nenhuma partição pode separá-las e ainda treinar com %1. Adicione feições de %1 ou informe camadas de validação.</translation>
    </message>
    <message>
        <source>The validation samples hold band values that are not whole numbers, which the model cannot classify with discrete class labels; the report has no validation part.</source>
        <translation>As amostras de validação contêm valores de banda que não são números inteiros, que o modelo não consegue classificar com rótulos de classe discretos; o relatório não tem parte de validação.</translation>
    </message>
    <message>
        <source>The %1 overall accuracy (%2) is much below the accuracy on the training samples (%3): the model may be over-fitted to its training features, and the map is likely less accurate than its fit suggests. Add training features that cover the variety of the scene, or lower the maximum depth.</source>
        <translation>A exatidão global %1 (%2) está muito abaixo da exatidão nas amostras de treinamento (%3): o modelo pode estar sobreajustado às suas feições de treinamento, e o mapa é provavelmente menos exato do que seu ajuste sugere. Adicione feições de treinamento que cubram a variedade da cena, ou reduza a profundidade máxima.</translation>
    </message>
    <message>
        <source>cross-validated</source>
        <translation>da validação cruzada</translation>
    </message>
    <message>
        <source>validation layers&apos;</source>
        <translation>das camadas de validação</translation>
    </message>
    <message>
        <source>The trained model cannot classify its own training samples. Try the other algorithm.</source>
        <translation>O modelo treinado não consegue classificar suas próprias amostras de treinamento. Tente o outro algoritmo.</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> em %1</translation>
    </message>
    <message>
        <source>Another Arbolux run (process %1, %2%3) is writing the files of this output (its lock is %4). Wait until it has finished, or choose another output file.</source>
        <translation>Outra execução do Arbolux (processo %1, %2%3) está gravando os arquivos desta saída (sua trava é %4). Aguarde até que ela termine ou escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programa desconhecido</translation>
    </message>
    <message>
        <source>The lock file %1 of this output is held by another run, or is not a lock. Wait until the other run has finished, or remove the file if no Arbolux run is writing there.</source>
        <translation>O arquivo de trava %1 desta saída está em uso por outra execução, ou não é uma trava. Aguarde até que a outra execução termine, ou remova o arquivo se nenhuma execução do Arbolux estiver gravando ali.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created there.</source>
        <translation>O arquivo de trava %1 não pode ser criado ali.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível salvar %1: %2</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>é uma pasta.</translation>
    </message>
    <message>
        <source>The output raster %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation>O raster de saída %1 não pode ser criado. Escolha uma pasta em que você possa gravar e um nome de arquivo válido.
Erro: %2</translation>
    </message>
    <message>
        <source>The model file %1 was trained on a raster of %2 bands, and %3 has %4. Apply it to rasters with the same bands, in the same order, as the one it was trained on.</source>
        <translation>O arquivo de modelo %1 foi treinado em um raster de %2 bandas, e %3 tem %4. Aplique-o a rasters com as mesmas bandas, na mesma ordem, daquele em que foi treinado.</translation>
    </message>
    <message>
        <source>The model file %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation>O arquivo de modelo %1 não pode ser criado. Escolha uma pasta em que você possa gravar e um nome de arquivo válido.
Erro: %2</translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation>O arquivo de modelo %1 não pode ser usado: %2</translation>
    </message>
    <message>
        <source>The presence probability cannot be given for the saved tree %1 (the shares of its leaves are not in the file); the map is written without it. A saved forest gives it.</source>
        <translation>A probabilidade de presença não pode ser dada para a árvore salva %1 (as proporções de suas folhas não estão no arquivo); o mapa é gravado sem ela. Uma floresta salva a fornece.</translation>
    </message>
    <message>
        <source>the stack of the %1 rasters</source>
        <translation>a pilha dos %1 rasters</translation>
    </message>
    <message>
        <source>Please check that the raster exists and is readable.</source>
        <translation>Verifique se o raster existe e pode ser lido.</translation>
    </message>
    <message>
        <source>The input raster %1 has no band. Select a raster with bands and run again.</source>
        <translation>O raster de entrada %1 não tem nenhuma banda. Selecione um raster com bandas e execute novamente.</translation>
    </message>
    <message>
        <source>The random forest&apos;s variables per split (%1) exceed the raster&apos;s %2 bands. Use at most %2, or 0 for the square root of the band count.</source>
        <translation>As variáveis por divisão da floresta aleatória (%1) excedem as %2 bandas do raster. Use no máximo %2, ou 0 para a raiz quadrada do número de bandas.</translation>
    </message>
    <message>
        <source>The window %1 (column, row, width, height) does not lie inside the raster %2, which is %3 x %4 pixels. Choose a window inside the raster.</source>
        <translation>A janela %1 (coluna, linha, largura, altura) não está dentro do raster %2, que tem %3 x %4 pixels. Escolha uma janela dentro do raster.</translation>
    </message>
    <message>
        <source>stacked from %1</source>
        <translation>empilhado a partir de %1</translation>
    </message>
    <message>
        <source>the raster %1</source>
        <translation>o raster %1</translation>
    </message>
    <message>
        <source>The run would write %1, which is the model file it applies. Please choose another output file.</source>
        <translation>A execução gravaria %1, que é o arquivo de modelo que ela aplica. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would remove %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation>A execução removeria %1, do qual é feito o raster de entrada %2. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would write %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation>A execução gravaria %1, do qual é feito o raster de entrada %2. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is one of the input rasters. Please choose another output file.</source>
        <translation>A execução removeria %1, que é um dos rasters de entrada. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would write %1, which is one of the input rasters. Please choose another output file.</source>
        <translation>A execução gravaria %1, que é um dos rasters de entrada. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation>A execução removeria %1, que pertence a uma das camadas de presença ou de ausência. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation>A execução gravaria %1, que pertence a uma das camadas de presença ou de ausência. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation>Nenhum raster de entrada foi selecionado ou o arquivo de saída não foi informado. Verifique os parâmetros de entrada e saída e tente novamente.</translation>
    </message>
    <message>
        <source>A window run classifies one raster. Stack the rasters into one first (for example into a virtual raster with gdalbuildvrt -separate) and give that one.</source>
        <translation>Uma execução por janela classifica um único raster. Empilhe antes os rasters em um só (por exemplo em um raster virtual com gdalbuildvrt -separate) e informe esse.</translation>
    </message>
    <message>
        <source>The output %1 is not a file on disk: GDAL&apos;s virtual file systems cannot hold the results. Choose a file in a folder you can write to.</source>
        <translation>A saída %1 não é um arquivo em disco: os sistemas de arquivos virtuais do GDAL não podem guardar os resultados. Escolha um arquivo em uma pasta em que você possa gravar.</translation>
    </message>
    <message>
        <source>The output file name %1 has no name before its first dot, and the files written beside it are named after that part. Choose a name such as result.tif.</source>
        <translation>O nome do arquivo de saída %1 não tem nome antes do primeiro ponto, e os arquivos gravados ao lado recebem o nome dessa parte. Escolha um nome como result.tif.</translation>
    </message>
    <message>
        <source>A run that applies a saved model collects no training points, so it cannot save them. Train a model to save its training points.</source>
        <translation>Uma execução que aplica um modelo salvo não coleta pontos de treinamento, portanto não pode salvá-los. Treine um modelo para salvar seus pontos de treinamento.</translation>
    </message>
    <message>
        <source>Validation layers score the model a run trains, and a run that applies a saved model trains none. Leave out the validation layers, or train the model.</source>
        <translation>As camadas de validação avaliam o modelo que uma execução treina, e uma execução que aplica um modelo salvo não treina nenhum. Retire as camadas de validação ou treine o modelo.</translation>
    </message>
    <message>
        <source>A run that only trains a model writes no classified raster, so it cannot apply a saved model, smooth the result, classify a window or write a presence probability.</source>
        <translation>Uma execução que apenas treina um modelo não grava nenhum raster classificado, portanto não pode aplicar um modelo salvo, suavizar o resultado, classificar uma janela nem gravar uma probabilidade de presença.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation>A execução removeria %1, que é somente leitura. Torne-o gravável ou escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would replace %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation>A execução substituiria %1, que é somente leitura. Torne-o gravável ou escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The probability raster %1 cannot be created: %2</source>
        <translation>O raster de probabilidade %1 não pode ser criado: %2</translation>
    </message>
    <message>
        <source>Completing the output raster %1 failed. Check the free space of its folder.
Error: %2</source>
        <translation>A finalização do raster de saída %1 falhou. Verifique o espaço livre da pasta.
Erro: %2</translation>
    </message>
    <message>
        <source>Completing the probability raster %1 failed.
Error: %2</source>
        <translation>A finalização do raster de probabilidade %1 falhou.
Erro: %2</translation>
    </message>
    <message>
        <source>%1 band %2</source>
        <translation>%1 banda %2</translation>
    </message>
    <message>
        <source>band %1</source>
        <translation>banda %1</translation>
    </message>
    <message>
        <source>The accuracy report could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>Não foi possível salvar o relatório de exatidão em %1; a classificação continua.
Erro: %2</translation>
    </message>
    <message>
        <source>The layer %1 has no CRS: its coordinates are taken to be in the raster&apos;s CRS (%2).</source>
        <translation>A camada %1 não tem SRC: suas coordenadas são consideradas no SRC do raster (%2).</translation>
    </message>
    <message>
        <source>The raster %1 has no CRS: the layers&apos; coordinates are taken to be in its grid&apos;s units, without reprojection.</source>
        <translation>O raster %1 não tem SRC: as coordenadas das camadas são consideradas nas unidades de sua grade, sem reprojeção.</translation>
    </message>
    <message>
        <source>The raster %1 cannot be read under the training layers (%2 samples): %3
Check that the raster, and every file it refers to (a VRT&apos;s sources), exists and is readable.</source>
        <translation>Não é possível ler o raster %1 sob as camadas de treinamento (%2 amostras): %3
Verifique se o raster, e cada arquivo a que ele se refere (as fontes de um VRT), existem e podem ser lidos.</translation>
    </message>
    <message>
        <source>Check that the layers overlap the raster and hold features.</source>
        <translation>Verifique se as camadas se sobrepõem ao raster e contêm feições.</translation>
    </message>
    <message>
        <source>All %1 samples under them fall on pixels without data. Choose layers over pixels with data, or check the raster&apos;s no-data value.</source>
        <translation>Todas as %1 amostras sob elas caem em pixels sem dados. Escolha camadas sobre pixels com dados ou verifique o valor sem dados do raster.</translation>
    </message>
    <message>
        <source>No training samples were collected from the presence and absence layers. %1</source>
        <translation>Nenhuma amostra de treinamento foi coletada das camadas de presença e de ausência. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for presence. %1</source>
        <translation>Nenhuma amostra de treinamento de presença foi coletada. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for presence. The presence layers may not overlap the raster. %1</source>
        <translation>Nenhuma amostra de treinamento de presença foi coletada. As camadas de presença podem não se sobrepor ao raster. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for absence. %1</source>
        <translation>Nenhuma amostra de treinamento de ausência foi coletada. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for absence. The absence layers may not overlap the raster. %1</source>
        <translation>Nenhuma amostra de treinamento de ausência foi coletada. As camadas de ausência podem não se sobrepor ao raster. %1</translation>
    </message>
    <message>
        <source>The %1 layers gave %2 samples; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation>As camadas de %1 geraram %2 amostras; é usado um subconjunto aleatório uniforme de %3 delas (o máximo por classe, definido pela configuração maxSamplesPerClass ou --max-samples).</translation>
    </message>
    <message>
        <source>Export to vector file failed.
Error: %1</source>
        <translation>A exportação para o arquivo vetorial falhou.
Erro: %1</translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller presence and absence layers.</source>
        <translation>Há amostras de treinamento demais (%1). Use camadas de presença e de ausência menores.</translation>
    </message>
    <message>
        <source>The classification was cancelled while %1. No file was written.</source>
        <translation>A classificação foi cancelada durante %1. Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>The trained model cannot be used for prediction (%1). Try the other algorithm.</source>
        <translation>O modelo treinado não pode ser usado para previsão (%1). Tente o outro algoritmo.</translation>
    </message>
    <message>
        <source>The presence probability cannot be given for this model (%1); the map is written without it.</source>
        <translation>A probabilidade de presença não pode ser dada para este modelo (%1); o mapa é gravado sem ela.</translation>
    </message>
    <message>
        <source>The tree cannot be saved to %1.
Error: %2</source>
        <translation>A árvore não pode ser salva em %1.
Erro: %2</translation>
    </message>
    <message>
        <source>The forest cannot be saved to %1.
Error: %2</source>
        <translation>A floresta não pode ser salva em %1.
Erro: %2</translation>
    </message>
    <message>
        <source>The tree could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation>Não foi possível salvar a árvore em %1; a classificação continua sem ela.
Erro: %2</translation>
    </message>
    <message>
        <source>The forest could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation>Não foi possível salvar a floresta em %1; a classificação continua sem ela.
Erro: %2</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; (TMPDIR) is not a folder, and the run keeps its working files there. Set TMPDIR to a folder you can write to, or create that folder.</source>
        <translation>A pasta temporária &quot;%1&quot; (TMPDIR) não é uma pasta, e a execução guarda ali seus arquivos de trabalho. Defina TMPDIR como uma pasta em que você possa gravar, ou crie essa pasta.</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the temporary folder %1. Set TMPDIR to a folder you can write to.</source>
        <translation>Não é possível criar uma pasta de trabalho na pasta temporária %1. Defina TMPDIR como uma pasta em que você possa gravar.</translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.
Error: %2</source>
        <translation>Não é possível abrir %1 como camada vetorial.
Erro: %2</translation>
    </message>
    <message>
        <source>%1 has no layer %2.</source>
        <translation>%1 não tem a camada %2.</translation>
    </message>
    <message>
        <source>%1 has no layer named %2.</source>
        <translation>%1 não tem nenhuma camada chamada %2.</translation>
    </message>
    <message>
        <source>  overall accuracy %1, kappa %2, macro-F1 %3</source>
        <translation>  exatidão global %1, kappa %2, macro-F1 %3</translation>
    </message>
    <message>
        <source>  %1: producer&apos;s accuracy %2, user&apos;s accuracy %3, F1 %4 (%5 samples)</source>
        <translation>  %1: exatidão do produtor %2, exatidão do usuário %3, F1 %4 (%5 amostras)</translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted):</source>
        <translation>  matriz de confusão (linhas: referência; colunas: previsão):</translation>
    </message>
    <message>
        <source>  %1 samples of a class the map does not have are left out of these figures</source>
        <translation>  %1 amostras de uma classe que o mapa não tem ficam fora destes números</translation>
    </message>
    <message>
        <source>Training samples: %1; layers %2</source>
        <translation>Amostras de treinamento: %1; camadas %2</translation>
    </message>
    <message>
        <source>; %1 features with an empty class left out</source>
        <translation>; %1 feições com a classe vazia descartadas</translation>
    </message>
    <message>
        <source>Validation layers, %1 samples (%2 of them also training pixels):</source>
        <translation>Camadas de validação, %1 amostras (%2 delas também pixels de treinamento):</translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2, macro-F1 %3</source>
        <translation>Ajuste ao treinamento: exatidão global %1, kappa %2, macro-F1 %3</translation>
    </message>
    <message>
        <source>, macro-F1 %1</source>
        <translation>, macro-F1 %1</translation>
    </message>
    <message>
        <source>it has no band</source>
        <translation>ele não tem nenhuma banda</translation>
    </message>
    <message>
        <source>Cannot write the classes&apos; colours and names on %1: %2</source>
        <translation>Não é possível gravar as cores e os nomes das classes em %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the style file %1: %2</source>
        <translation>Não é possível gravar o arquivo de estilo %1: %2</translation>
    </message>
    <message>
        <source>%1 in %2 and %3 in %4: %5</source>
        <translation>%1 em %2 e %3 em %4: %5</translation>
    </message>
    <message>
        <source>%1 of the %2 %3 samples lie on pixels that are %4 samples too (%5): the layers contradict each other there, so no model can learn %3 from them. Check that the presence and absence layers mark different places.</source>
        <translation>%1 das %2 amostras de %3 estão em pixels que também são amostras de %4 (%5): ali as camadas se contradizem, de modo que nenhum modelo pode aprender a classe %3 com elas. Verifique se as camadas de presença e de ausência marcam lugares diferentes.</translation>
    </message>
    <message>
        <source>%1 of the %2 samples of class %3 lie on pixels that are samples of another class too (%4): the layers contradict each other there, so no model can learn that class from them. Check where these features overlap.</source>
        <translation>%1 das %2 amostras da classe %3 estão em pixels que também são amostras de outra classe (%4): ali as camadas se contradizem, de modo que nenhum modelo pode aprender essa classe com elas. Verifique onde essas feições se sobrepõem.</translation>
    </message>
    <message>
        <source>%1 pixels hold samples of more than one class (%2), so the model is trained on contradicting labels there. Check where these features overlap.</source>
        <translation>%1 pixels contêm amostras de mais de uma classe (%2), de modo que ali o modelo é treinado com rótulos contraditórios. Verifique onde essas feições se sobrepõem.</translation>
    </message>
    <message>
        <source>Only %1 samples of class %2 were collected (fewer than %3): the model and its accuracy figures are unreliable. Add features of that class.</source>
        <translation>Apenas %1 amostras da classe %2 foram coletadas (menos de %3): o modelo e seus números de exatidão não são confiáveis. Adicione feições dessa classe.</translation>
    </message>
    <message>
        <source>Each of the %1 validation samples lies on a pixel that the validation layers give two classes, so the map cannot be scored on them and the report has no validation part. Give validation layers that mark each class in places of its own.</source>
        <translation>Cada uma das %1 amostras de validação está em um pixel ao qual as camadas de validação dão duas classes, portanto o mapa não pode ser avaliado com elas e o relatório não tem parte de validação. Informe camadas de validação que marquem cada classe em lugares próprios.</translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on %3 pixels that the validation layers give two classes (%4): they are left out of the validation scores. Check where these layers overlap.</source>
        <translation>%1 das %2 amostras de validação estão em %3 pixels aos quais as camadas de validação dão duas classes (%4): elas ficam fora dos resultados da validação. Verifique onde essas camadas se sobrepõem.</translation>
    </message>
    <message>
        <source>The validation layers gave samples of one class only (%1: %2 samples) inside the raster, so the map cannot be scored on them and the report has no validation part. Give validation features of two classes or more that overlap the raster.</source>
        <translation>As camadas de validação geraram dentro do raster amostras de uma única classe (%1: %2 amostras), portanto o mapa não pode ser avaliado com elas e o relatório não tem parte de validação. Informe feições de validação de duas ou mais classes que se sobreponham ao raster.</translation>
    </message>
    <message>
        <source>The validation layers gave no sample of the map&apos;s classes inside the raster (only of the classes %1), so the report has no validation part. Give validation features of the classes the model is trained on.</source>
        <translation>As camadas de validação não geraram dentro do raster nenhuma amostra das classes do mapa (apenas das classes %1), portanto o relatório não tem parte de validação. Informe feições de validação das classes com as quais o modelo é treinado.</translation>
    </message>
    <message>
        <source>%1 validation samples are of classes the map does not have (%2): they are left out of the validation scores. Give the training layers features of these classes, or leave them out of the validation layers.</source>
        <translation>%1 amostras de validação são de classes que o mapa não tem (%2): elas ficam fora dos resultados da validação. Dê às camadas de treinamento feições dessas classes, ou retire-as das camadas de validação.</translation>
    </message>
    <message>
        <source>The validation scores rest on few samples (%1; fewer than %2 of a class), so they say little about how accurate the map is, however high they are. Add validation features of these classes.</source>
        <translation>Os resultados da validação se baseiam em poucas amostras (%1; menos de %2 de uma classe), portanto dizem pouco sobre a exatidão do mapa, por mais altos que sejam. Adicione feições de validação dessas classes.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all samples of class %1 lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on that class. Add features of that class, or give validation layers.</source>
        <translation>Sem estimativa de exatidão por validação cruzada: todas as amostras da classe %1 estão em uma única feição e em um único bloco de %2 x %2 pixels, de modo que nenhuma partição pode separá-las e ainda treinar com essa classe. Adicione feições dessa classe ou informe camadas de validação.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: the training samples are of one class only.</source>
        <translation>Sem estimativa de exatidão por validação cruzada: as amostras de treinamento são de uma única classe.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable: %2.</source>
        <translation>A pasta %1 não é gravável: %2.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a training layer, so each of its samples would count twice. Give it once.</source>
        <translation>A camada %1 foi informada duas vezes como camada de treinamento, de modo que cada uma de suas amostras contaria duas vezes. Informe-a uma única vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>A camada %1 foi informada duas vezes como camada de validação, de modo que o mapa seria avaliado duas vezes em cada uma de suas amostras. Informe-a uma única vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a training and as a validation layer, so the map would be scored on the samples it was trained on. Give validation layers apart from the training layers.</source>
        <translation>A camada %1 foi informada como camada de treinamento e também de validação, de modo que o mapa seria avaliado com as amostras com que foi treinado. Informe camadas de validação separadas das camadas de treinamento.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a presence and as an absence layer, so each of its samples would be trained as both classes. Give it on one side only.</source>
        <translation>A camada %1 foi informada como camada de presença e também de ausência, de modo que cada uma de suas amostras seria treinada como as duas classes. Informe-a em um só lado.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a presence and as an absence validation layer, so the map would be scored on the same samples as both classes. Give it on one side only.</source>
        <translation>A camada %1 foi informada como camada de validação de presença e também de ausência, de modo que o mapa seria avaliado com as mesmas amostras como as duas classes. Informe-a em um só lado.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a presence layer, so each of its samples would count twice. Give it once.</source>
        <translation>A camada %1 foi informada duas vezes como camada de presença, de modo que cada uma de suas amostras contaria duas vezes. Informe-a uma única vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as an absence layer, so each of its samples would count twice. Give it once.</source>
        <translation>A camada %1 foi informada duas vezes como camada de ausência, de modo que cada uma de suas amostras contaria duas vezes. Informe-a uma única vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a presence validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>A camada %1 foi informada duas vezes como camada de validação de presença, de modo que o mapa seria avaliado duas vezes em cada uma de suas amostras. Informe-a uma única vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as an absence validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>A camada %1 foi informada duas vezes como camada de validação de ausência, de modo que o mapa seria avaliado duas vezes em cada uma de suas amostras. Informe-a uma única vez.</translation>
    </message>
    <message>
        <source>A run is trained either from layers with a class field or from presence and absence layers, not from both. Give one kind of training layer.</source>
        <translation>Uma execução é treinada ou a partir de camadas com um campo de classe ou a partir de camadas de presença e de ausência, não de ambas. Informe um único tipo de camada de treinamento.</translation>
    </message>
    <message>
        <source>The training layers with a class field need the name of that field: choose the field that holds each feature&apos;s class.</source>
        <translation>As camadas de treinamento com um campo de classe precisam do nome desse campo: escolha o campo que contém a classe de cada feição.</translation>
    </message>
    <message>
        <source>A run from layers with a class field trains a classification tree, whose values are class codes: the regression tree takes presence and absence layers only. Turn discrete classes on.</source>
        <translation>Uma execução a partir de camadas com um campo de classe treina uma árvore de classificação, cujos valores são códigos de classe: a árvore de regressão aceita apenas camadas de presença e de ausência. Ative as classes discretas.</translation>
    </message>
    <message>
        <source>Validation layers with a class field score a run trained from layers with a class field. Give training layers with a class field, or score a presence and absence run on presence and absence validation layers.</source>
        <translation>As camadas de validação com um campo de classe avaliam uma execução treinada a partir de camadas com um campo de classe. Informe camadas de treinamento com um campo de classe, ou avalie uma execução de presença e ausência com camadas de validação de presença e de ausência.</translation>
    </message>
    <message>
        <source>Presence and absence validation layers score a presence and absence run. Score a run from layers with a class field on validation layers with a class field.</source>
        <translation>As camadas de validação de presença e de ausência avaliam uma execução de presença e ausência. Avalie uma execução a partir de camadas com um campo de classe com camadas de validação com um campo de classe.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the layers with a class field. Please choose another output file.</source>
        <translation>A execução removeria %1, que pertence a uma das camadas com um campo de classe. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the layers with a class field. Please choose another output file.</source>
        <translation>A execução gravaria %1, que pertence a uma das camadas com um campo de classe. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>%1 samples fell on pixels without data. %2</source>
        <translation>%1 amostras caíram em pixels sem dados. %2</translation>
    </message>
    <message>
        <source>No training samples were collected from the training layers. %1</source>
        <translation>Nenhuma amostra de treinamento foi coletada das camadas de treinamento. %1</translation>
    </message>
    <message>
        <source>Training samples were collected for one class only, %1: a map needs at least two. No sample was collected for %2; their features may lie outside the raster. %3</source>
        <translation>Amostras de treinamento foram coletadas para uma única classe, %1: um mapa precisa de pelo menos duas. Nenhuma amostra foi coletada para %2; suas feições podem estar fora do raster. %3</translation>
    </message>
    <message>
        <source>No training sample was collected for %1: their features lie outside the raster or on pixels without data, so the map cannot show them.</source>
        <translation>Nenhuma amostra de treinamento foi coletada para %1: suas feições estão fora do raster ou em pixels sem dados, portanto o mapa não pode mostrá-las.</translation>
    </message>
    <message>
        <source>%1 gave %2</source>
        <translation>%1 gerou %2</translation>
    </message>
    <message>
        <source>The classes are balanced (the balanceClasses setting or --balance): each is trained on %1 samples, an even random subset of the larger ones (%2).</source>
        <translation>As classes estão equilibradas (a configuração balanceClasses ou --balance): cada uma é treinada com %1 amostras, um subconjunto aleatório uniforme das maiores (%2).</translation>
    </message>
    <message>
        <source>The training layers gave %2 samples of the class %1; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation>As camadas de treinamento geraram %2 amostras da classe %1; é usado um subconjunto aleatório uniforme de %3 delas (o máximo por classe, definido pela configuração maxSamplesPerClass ou --max-samples).</translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller training layers.</source>
        <translation>Há amostras de treinamento demais (%1). Use camadas de treinamento menores.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>números</translation>
    </message>
    <message>
        <source>The layer %1 has no field %2, nor any other field: choose a layer whose features hold their class in a field.</source>
        <translation>A camada %1 não tem o campo %2 nem nenhum outro campo: escolha uma camada cujas feições contenham sua classe em um campo.</translation>
    </message>
    <message>
        <source>The layer %1 has no field %2. Its fields are: %3. Choose the field that holds each feature&apos;s class.</source>
        <translation>A camada %1 não tem o campo %2. Seus campos são: %3. Escolha o campo que contém a classe de cada feição.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds values of the type %3: a class field holds whole numbers (the class codes, 0 to 254) or text (the class names).</source>
        <translation>O campo %1 da camada %2 contém valores do tipo %3: um campo de classe contém números inteiros (os códigos de classe, de 0 a 254) ou texto (os nomes de classe).</translation>
    </message>
    <message>
        <source>The class field %1 holds %2 in the validation layer %3 and %4 in the training layers: give the validation layers a class field of the same kind.</source>
        <translation>O campo de classe %1 contém %2 na camada de validação %3 e %4 nas camadas de treinamento: dê às camadas de validação um campo de classe do mesmo tipo.</translation>
    </message>
    <message>
        <source>The field %1 holds %2 in the layer %3 and %4 in the layer %5: a class field holds the same kind of values in every layer, whole numbers or text.</source>
        <translation>O campo %1 contém %2 na camada %3 e %4 na camada %5: um campo de classe contém o mesmo tipo de valores em todas as camadas, números inteiros ou texto.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds the value %3, which is not a whole number: a class field of numbers holds the class codes, whole numbers from 0 to 254.</source>
        <translation>O campo %1 da camada %2 contém o valor %3, que não é um número inteiro: um campo de classe numérico contém os códigos de classe, números inteiros de 0 a 254.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds the class code %3, outside 0 to 254 (255 is the map&apos;s no-data value). Number the classes from 0 to 254, or name them with text.</source>
        <translation>O campo %1 da camada %2 contém o código de classe %3, fora de 0 a 254 (255 é o valor sem dados do mapa). Numere as classes de 0 a 254 ou nomeie-as com texto.</translation>
    </message>
    <message>
        <source>The validation layer %1 holds the class %2 in the field %3, which no training layer holds: the model cannot predict it. Leave out those features, or train on that class too.</source>
        <translation>A camada de validação %1 contém no campo %3 a classe %2, que nenhuma camada de treinamento contém: o modelo não pode prevê-la. Retire essas feições ou treine também com essa classe.</translation>
    </message>
    <message>
        <source>The field %1 holds more than %2 classes (the class %3 of the layer %4 is one too many): a map holds at most %2. Merge some classes.</source>
        <translation>O campo %1 contém mais de %2 classes (a classe %3 da camada %4 é uma a mais): um mapa contém no máximo %2. Junte algumas classes.</translation>
    </message>
    <message>
        <source>The validation layer %1 holds the class &quot;%2&quot; in the field %3, which no training layer holds: the model cannot predict it. Leave out those features, or train on that class too.</source>
        <translation>A camada de validação %1 contém no campo %3 a classe &quot;%2&quot;, que nenhuma camada de treinamento contém: o modelo não pode prevê-la. Retire essas feições ou treine também com essa classe.</translation>
    </message>
    <message>
        <source>The field %1 holds more than %2 classes (the class &quot;%3&quot; of the layer %4 is one too many): a map holds at most %2. Merge some classes.</source>
        <translation>O campo %1 contém mais de %2 classes (a classe &quot;%3&quot; da camada %4 é uma a mais): um mapa contém no máximo %2. Junte algumas classes.</translation>
    </message>
    <message>
        <source>The layer %1 holds no feature, so it gives no class. Leave it out, or choose a layer with features.</source>
        <translation>A camada %1 não contém nenhuma feição, portanto não gera nenhuma classe. Retire-a ou escolha uma camada com feições.</translation>
    </message>
    <message>
        <source>The layer %1 has no feature with a class: the field %2 is empty in all its %3 features. Fill in the classes, or leave out the layer.</source>
        <translation>A camada %1 não tem nenhuma feição com classe: o campo %2 está vazio em todas as suas %3 feições. Preencha as classes ou retire a camada.</translation>
    </message>
    <message>
        <source>The field %1 holds one class only in the training layers (%2): a map needs at least two. Add features of other classes.</source>
        <translation>O campo %1 contém uma única classe nas camadas de treinamento (%2): um mapa precisa de pelo menos duas. Adicione feições de outras classes.</translation>
    </message>
    <message>
        <source>validation layers</source>
        <translation>camadas de validação</translation>
    </message>
    <message>
        <source>cross-validation</source>
        <translation>validação cruzada</translation>
    </message>
    <message>
        <source>the model on its own training samples</source>
        <translation>o modelo em suas próprias amostras de treinamento</translation>
    </message>
    <message>
        <source>Confusion matrix of %1 (%2 samples): rows are the reference class, columns the predicted class</source>
        <translation>Matriz de confusão de %1 (%2 amostras): as linhas são a classe de referência, as colunas a classe prevista</translation>
    </message>
    <message>
        <source>reference \ predicted</source>
        <translation>referência \ previsão</translation>
    </message>
    <message>
        <source>the map was not validated</source>
        <translation>o mapa não foi validado</translation>
    </message>
    <message>
        <source>the map has no pixel of its classes</source>
        <translation>o mapa não tem nenhum pixel de suas classes</translation>
    </message>
    <message>
        <source>no validation sample lies on the map&apos;s class %1, which covers %2 pixels</source>
        <translation>nenhuma amostra de validação está na classe %1 do mapa, que cobre %2 pixels</translation>
    </message>
    <message>
        <source>the disk is full (%1 free in %2). Free some space there, or choose an output on another disk</source>
        <translation>o disco está cheio (%1 livres em %2). Libere espaço nele ou escolha uma saída em outro disco</translation>
    </message>
    <message>
        <source>the disk is full, or your quota on it is used up (%1). Free some space there, or choose an output on another disk</source>
        <translation>o disco está cheio, ou sua cota nele se esgotou (%1). Libere espaço nele ou escolha uma saída em outro disco</translation>
    </message>
    <message>
        <source>Cross-validation (%1 folds)</source>
        <translation>Validação cruzada (%1 partições)</translation>
    </message>
    <message>
        <source>Validation layers</source>
        <translation>Camadas de validação</translation>
    </message>
    <message>
        <source>Training fit</source>
        <translation>Ajuste ao treinamento</translation>
    </message>
    <message>
        <source>Inputs and model</source>
        <translation>Entradas e modelo</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 bands</source>
        <translation>%1 x %2 pixels, %3 bandas</translation>
    </message>
    <message>
        <source>%1: %2 samples from %3 features</source>
        <translation>%1: %2 amostras de %3 feições</translation>
    </message>
    <message>
        <source>Training layers</source>
        <translation>Camadas de treinamento</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>none (the run only trained)</source>
        <translation>nenhum (a execução apenas treinou)</translation>
    </message>
    <message>
        <source>class</source>
        <translation>classe</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>training samples</source>
        <translation>amostras de treinamento</translation>
    </message>
    <message>
        <source>validation samples</source>
        <translation>amostras de validação</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>previsão</translation>
    </message>
    <message>
        <source>reference ↓</source>
        <translation>referência ↓</translation>
    </message>
    <message>
        <source>producer&apos;s</source>
        <translation>do produtor</translation>
    </message>
    <message>
        <source>user&apos;s</source>
        <translation>do usuário</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Accuracy estimates</source>
        <translation>Estimativas de exatidão</translation>
    </message>
    <message>
        <source>No estimate was made.</source>
        <translation>Nenhuma estimativa foi feita.</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>amostras</translation>
    </message>
    <message>
        <source>overall accuracy</source>
        <translation>exatidão global</translation>
    </message>
    <message>
        <source>kappa</source>
        <translation>kappa</translation>
    </message>
    <message>
        <source>macro-F1</source>
        <translation>macro-F1</translation>
    </message>
    <message>
        <source>Over-fitting: the %1 overall accuracy is more than %2 below the model&apos;s accuracy on its own training samples.</source>
        <translation>Sobreajuste: a exatidão global %1 está mais de %2 abaixo da exatidão do modelo em suas próprias amostras de treinamento.</translation>
    </message>
    <message>
        <source>Area-adjusted accuracy and class areas</source>
        <translation>Exatidão ajustada por área e áreas das classes</translation>
    </message>
    <message>
        <source>Not estimated: %1.</source>
        <translation>Não estimada: %1.</translation>
    </message>
    <message>
        <source>Overall accuracy, stratified by the map&apos;s classes (Olofsson et al. 2014), with its 95 % interval:</source>
        <translation>Exatidão global, estratificada pelas classes do mapa (Olofsson et al. 2014), com seu intervalo de 95 %:</translation>
    </message>
    <message>
        <source>map pixels</source>
        <translation>pixels do mapa</translation>
    </message>
    <message>
        <source>area %</source>
        <translation>área %</translation>
    </message>
    <message>
        <source>area ha</source>
        <translation>área ha</translation>
    </message>
    <message>
        <source>Cite: Olofsson, P., Foody, G. M., Herold, M., Stehman, S. V., Woodcock, C. E., Wulder, M. A. (2014). Good practices for estimating area and assessing accuracy of land change. Remote Sensing of Environment 148, 42-57.</source>
        <translation>Cite: Olofsson, P., Foody, G. M., Herold, M., Stehman, S. V., Woodcock, C. E., Wulder, M. A. (2014). Good practices for estimating area and assessing accuracy of land change. Remote Sensing of Environment 148, 42-57.</translation>
    </message>
    <message>
        <source>the classified map</source>
        <translation>o mapa classificado</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sem dados</translation>
    </message>
    <message>
        <source>the presence probability</source>
        <translation>a probabilidade de presença</translation>
    </message>
    <message>
        <source>Presence probability: white 0 %, red 100 %</source>
        <translation>Probabilidade de presença: branco 0 %, vermelho 100 %</translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation>Relatório de exatidão do Arbolux</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>Accuracy report: %1</source>
        <translation>Relatório de exatidão: %1</translation>
    </message>
    <message>
        <source>Written %1 by Arbolux %2</source>
        <translation>Gravado em %1 pelo Arbolux %2</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Band importance (the forest&apos;s)</source>
        <translation>Importância das bandas (da floresta)</translation>
    </message>
    <message>
        <source>Band importance (impurity decrease in the tree)</source>
        <translation>Importância das bandas (redução de impureza na árvore)</translation>
    </message>
    <message>
        <source>The tree&apos;s top levels</source>
        <translation>Os níveis superiores da árvore</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>it is not a regular file (a named pipe, a device or a socket), and the run does not replace such files.</source>
        <translation>não é um arquivo comum (um pipe nomeado, um dispositivo ou um socket), e a execução não substitui esses arquivos.</translation>
    </message>
    <message>
        <source>Cannot save %1: its commit&apos;s journal %2 cannot be written: %3</source>
        <translation>Não é possível salvar %1: o diário de sua confirmação %2 não pode ser gravado: %3</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The earlier files are as they were.</source>
        <translation>Não é possível salvar %1: %2. Os arquivos anteriores ficaram como estavam.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. These earlier files could not be put back: %3; the next run on this output puts them back.</source>
        <translation>Não é possível salvar %1: %2. Estes arquivos anteriores não puderam ser restaurados: %3; a próxima execução nesta saída os restaura.</translation>
    </message>
    <message>
        <source>%1 (kept as %2: %3)</source>
        <translation>%1 (mantido como %2: %3)</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>um pipe nomeado (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>The raster</source>
        <translation>O raster</translation>
    </message>
    <message>
        <source>The layer %1&apos;s file</source>
        <translation>O arquivo da camada %1</translation>
    </message>
    <message>
        <source>The model file</source>
        <translation>O arquivo de modelo</translation>
    </message>
    <message>
        <source>%1 %2 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so it cannot be opened by that name. Rename it with UTF-8 characters only.</source>
        <translation>%1 %2 tem um nome que não é UTF-8 válido (U+FFFD representa bytes que não puderam ser decodificados), portanto não pode ser aberto por esse nome. Renomeie-o usando somente caracteres UTF-8.</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file, and a run reads only files: a pipe or a device would keep it waiting or reading for ever. Save what it gives into a file and give that file.</source>
        <translation>%1 %2 é %3, não um arquivo, e uma execução lê somente arquivos: um pipe ou um dispositivo a deixaria esperando ou lendo para sempre. Salve o que ele fornece em um arquivo e informe esse arquivo.</translation>
    </message>
    <message>
        <source>The raster %1 is a VRT that refers to itself through its sources (%2), so none of its pixels can be read. Make its sources the files that hold the pixels.</source>
        <translation>O raster %1 é um VRT que se refere a si mesmo por meio de suas fontes (%2), portanto nenhum de seus pixels pode ser lido. Faça de suas fontes os arquivos que contêm os pixels.</translation>
    </message>
    <message>
        <source>The output path %1 cannot be reached: a folder on it before &quot;..&quot; does not exist, and the system follows the path folder by folder. Give the output&apos;s path without &quot;..&quot;, such as %2.</source>
        <translation>O caminho de saída %1 não pode ser alcançado: uma pasta dele antes de &quot;..&quot; não existe, e o sistema segue o caminho pasta por pasta. Informe o caminho da saída sem &quot;..&quot;, como %2.</translation>
    </message>
    <message>
        <source>The output path %1 reaches the folder %2 through a link before &quot;..&quot;, not %3, where the files beside the map go. Give the output&apos;s path without &quot;..&quot;, such as %4.</source>
        <translation>O caminho de saída %1 chega à pasta %2 por meio de um link antes de &quot;..&quot;, e não a %3, onde ficam os arquivos gravados ao lado do mapa. Informe o caminho da saída sem &quot;..&quot;, como %4.</translation>
    </message>
    <message>
        <source>Cannot create %1 %2: it is a folder.</source>
        <translation>Não é possível criar %1 %2: é uma pasta.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file.</source>
        <translation>A execução removeria %1, que é %2, não um arquivo: uma execução substitui e remove somente arquivos e links. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would replace %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file.</source>
        <translation>A execução substituiria %1, que é %2, não um arquivo: uma execução substitui e remove somente arquivos e links. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets only a file&apos;s owner replace or remove it. Choose another output file or folder.</source>
        <translation>A execução removeria %1, que pertence a %2, outro usuário, em %3: o sticky bit dessa pasta permite apenas ao dono de um arquivo substituí-lo ou removê-lo. Escolha outro arquivo ou pasta de saída.</translation>
    </message>
    <message>
        <source>The run would replace %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets only a file&apos;s owner replace or remove it. Choose another output file or folder.</source>
        <translation>A execução substituiria %1, que pertence a %2, outro usuário, em %3: o sticky bit dessa pasta permite apenas ao dono de um arquivo substituí-lo ou removê-lo. Escolha outro arquivo ou pasta de saída.</translation>
    </message>
    <message>
        <source>The output name %1 is too long: to write %2 the run gives a file a name of %3 bytes, and a name in %4 has %5 bytes at most. Shorten the output&apos;s name by %6 bytes or more.</source>
        <translation>O nome de saída %1 é longo demais: para gravar %2, a execução dá a um arquivo um nome de %3 bytes, e um nome em %4 tem no máximo %5 bytes. Encurte o nome da saída em %6 bytes ou mais.</translation>
    </message>
    <message>
        <source>The output path %1 is too long: to write %2 the run uses a path of %3 bytes, and a path has %4 bytes at most. Choose a folder with a shorter path, or a shorter name.</source>
        <translation>O caminho de saída %1 é longo demais: para gravar %2, a execução usa um caminho de %3 bytes, e um caminho tem no máximo %4 bytes. Escolha uma pasta com um caminho mais curto, ou um nome mais curto.</translation>
    </message>
    <message>
        <source>The output %1 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so its files cannot be given their names. Choose a name of UTF-8 characters only.</source>
        <translation>A saída %1 tem um nome que não é UTF-8 válido (U+FFFD representa bytes que não puderam ser decodificados), portanto seus arquivos não podem receber seus nomes. Escolha um nome somente com caracteres UTF-8.</translation>
    </message>
    <message>
        <source>the output raster</source>
        <translation>o raster de saída</translation>
    </message>
    <message>
        <source>the tree</source>
        <translation>a árvore</translation>
    </message>
    <message>
        <source>the forest</source>
        <translation>a floresta</translation>
    </message>
    <message>
        <source>the training points</source>
        <translation>os pontos de treinamento</translation>
    </message>
    <message>
        <source>the smoothed raster</source>
        <translation>o raster suavizado</translation>
    </message>
    <message>
        <source>the accuracy report</source>
        <translation>o relatório de exatidão</translation>
    </message>
    <message>
        <source>the probability raster</source>
        <translation>o raster de probabilidade</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>o estilo</translation>
    </message>
    <message>
        <source>The accuracy table could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>Não foi possível salvar a tabela de exatidão em %1; a classificação continua.
Erro: %2</translation>
    </message>
    <message>
        <source>The report page could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>Não foi possível salvar a página do relatório em %1; a classificação continua.
Erro: %2</translation>
    </message>
    <message>
        <source>The area-adjusted accuracy was not estimated: the map could not be read back.</source>
        <translation>A exatidão ajustada por área não foi estimada: não foi possível reler o mapa.</translation>
    </message>
    <message>
        <source>The area-adjusted accuracy was not estimated: %1.</source>
        <translation>A exatidão ajustada por área não foi estimada: %1.</translation>
    </message>
    <message>
        <source>%1 Check the free space of its folder.</source>
        <translation>%1 Verifique o espaço livre da pasta.</translation>
    </message>
    <message>
        <source>%1 is an engineering (local) CRS, whose coordinates are tied to no place on the Earth.</source>
        <translation>%1 é um SRC de engenharia (local), cujas coordenadas não estão ligadas a nenhum lugar da Terra.</translation>
    </message>
    <message>
        <source>%1 is a CRS of another celestial body than the Earth (its ellipsoid&apos;s semi-major axis is %2 m).</source>
        <translation>%1 é um SRC de um corpo celeste diferente da Terra (o semieixo maior de seu elipsoide é de %2 m).</translation>
    </message>
    <message>
        <source>%1 is a CRS that QGIS and PROJ cannot read.</source>
        <translation>%1 é um SRC que o QGIS e o PROJ não conseguem ler.</translation>
    </message>
    <message>
        <source>Its CRS cannot be read.</source>
        <translation>Seu SRC não pode ser lido.</translation>
    </message>
    <message>
        <source>The shapefile %1 cannot be read: its index file %2 is missing. A shapefile is several files of one name; copy the .shx beside the .shp (or rebuild it, for example with ogr2ogr and the GDAL option SHAPE_RESTORE_SHX=YES).</source>
        <translation>O shapefile %1 não pode ser lido: falta seu arquivo de índice %2. Um shapefile é formado por vários arquivos com o mesmo nome; copie o .shx para junto do .shp (ou reconstrua-o, por exemplo com ogr2ogr e a opção do GDAL SHAPE_RESTORE_SHX=YES).</translation>
    </message>
    <message>
        <source>%1 is a CRS of %2, not of the Earth.</source>
        <translation>%1 é um SRC de %2, não da Terra.</translation>
    </message>
    <message>
        <source>The raster %1 is placed by %2 ground control points only, which Arbolux does not use: its columns and rows are taken as its coordinates, so that layers in a CRS do not overlap it. Warp it onto a grid first (for example with gdalwarp).</source>
        <translation>O raster %1 é posicionado apenas por %2 pontos de controle, que o Arbolux não usa: suas colunas e linhas são consideradas suas coordenadas, de modo que camadas em um SRC não se sobrepõem a ele. Reprojete-o antes para uma grade (por exemplo com gdalwarp).</translation>
    </message>
    <message>
        <source>x %1 to %2, y %3 to %4</source>
        <translation>x %1 a %2, y %3 a %4</translation>
    </message>
    <message>
        <source>The layer %1 could not be read, or holds no points, lines or polygons.</source>
        <translation>Não foi possível ler a camada %1, ou ela não contém pontos, linhas nem polígonos.</translation>
    </message>
    <message>
        <source>The CRS of the layer %1 cannot be transformed into the raster&apos;s.</source>
        <translation>O SRC da camada %1 não pode ser transformado para o do raster.</translation>
    </message>
    <message>
        <source>The layer %1 has no features.</source>
        <translation>A camada %1 não tem feições.</translation>
    </message>
    <message>
        <source>None of the %1 features of the layer %2 could be transformed into the raster&apos;s CRS (%3).</source>
        <translation>Nenhuma das %1 feições da camada %2 pôde ser transformada para o SRC do raster (%3).</translation>
    </message>
    <message>
        <source>The features of the layer %1 hold no geometry to sample.</source>
        <translation>As feições da camada %1 não contêm nenhuma geometria para amostrar.</translation>
    </message>
    <message>
        <source>The layer %1 (%2) lies outside the raster %3 (%4), both in %5.</source>
        <translation>A camada %1 (%2) está fora do raster %3 (%4), ambos em %5.</translation>
    </message>
    <message>
        <source>the raster&apos;s grid units</source>
        <translation>as unidades da grade do raster</translation>
    </message>
    <message>
        <source>Its file calls its CRS undefined (%1), so its coordinates were taken to be in the raster&apos;s.</source>
        <translation>Seu arquivo declara seu SRC como indefinido (%1), portanto suas coordenadas foram consideradas no SRC do raster.</translation>
    </message>
    <message>
        <source>The features of the layer %1 lie within the extent of the raster %2 but take none of its pixels (a polygon takes the pixels whose centres lie inside it, a point the pixel it falls in).</source>
        <translation>As feições da camada %1 estão dentro da extensão do raster %2, mas não abrangem nenhum de seus pixels (um polígono abrange os pixels cujos centros estão dentro dele, um ponto o pixel em que cai).</translation>
    </message>
    <message>
        <source>The raster %1, band %2,</source>
        <translation>O raster %1, banda %2,</translation>
    </message>
    <message>
        <source>The layer %1 declares an undefined CRS (%2): its coordinates are taken to be in the raster&apos;s CRS (%3).</source>
        <translation>A camada %1 declara um SRC indefinido (%2): suas coordenadas são consideradas no SRC do raster (%3).</translation>
    </message>
    <message>
        <source>The layer %1 declares a CRS that cannot be used: %2 Give the layer the raster&apos;s CRS, or one that can be transformed into it.</source>
        <translation>A camada %1 declara um SRC que não pode ser usado: %2 Atribua à camada o SRC do raster, ou um que possa ser transformado para ele.</translation>
    </message>
    <message>
        <source>The raster %1 declares a CRS that cannot be used: %2 The layer %3 is in %4, so its coordinates cannot be placed on the raster. Give the raster and the layers the same CRS.</source>
        <translation>O raster %1 declara um SRC que não pode ser usado: %2 A camada %3 está em %4, portanto suas coordenadas não podem ser posicionadas no raster. Atribua ao raster e às camadas o mesmo SRC.</translation>
    </message>
    <message>
        <source>PROJ knows no transformation between them.</source>
        <translation>O PROJ não conhece nenhuma transformação entre eles.</translation>
    </message>
    <message>
        <source>The layer %1 is in %2, which cannot be transformed into the CRS of the raster %3 (%4): %5 Give the layer and the raster the same CRS, or reproject the layer into the raster&apos;s.</source>
        <translation>A camada %1 está em %2, que não pode ser transformado para o SRC do raster %3 (%4): %5 Atribua à camada e ao raster o mesmo SRC, ou reprojete a camada para o SRC do raster.</translation>
    </message>
    <message>
        <source>The layer %1 has %2 vertices whose coordinates are not finite numbers (NaN or infinite): they were left out, and its lines and rings drawn through the vertices left.</source>
        <translation>A camada %1 tem %2 vértices cujas coordenadas não são números finitos (NaN ou infinitos): eles foram descartados, e suas linhas e anéis foram traçados pelos vértices restantes.</translation>
    </message>
    <message>
        <source>%1 holds values that the 32-bit floats a model is trained on cannot hold to the unit: %2 of the samples, from %3 to %4, were rounded (%3 is read as %5: beyond 16777216, 2^24, neighbouring whole numbers fall together, and the map cannot tell them apart). Rescale the band so that its values stay within 16777216 of zero, for example by subtracting an offset or dividing it.</source>
        <translation>%1 contém valores que os números de ponto flutuante de 32 bits com que um modelo é treinado não conseguem representar com precisão de uma unidade: %2 das amostras, de %3 a %4, foram arredondadas (%3 é lido como %5: acima de 16777216, 2^24, números inteiros vizinhos se confundem, e o mapa não consegue distingui-los). Reescale a banda para que seus valores fiquem a no máximo 16777216 de zero, por exemplo subtraindo um deslocamento ou dividindo-a.</translation>
    </message>
</context>
<context>
    <name>ArboluxProcessing</name>
    <message>
        <source>No output file was given for &quot;%1&quot;.</source>
        <translation>Nenhum arquivo de saída foi informado para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 (odd, %2 to %3)</source>
        <translation>%1 (ímpar, de %2 a %3)</translation>
    </message>
    <message>
        <source>The layer %1 is not a raster read through GDAL; Arbolux classifies raster files (GeoTIFF and the other formats GDAL reads).</source>
        <translation>A camada %1 não é um raster lido pelo GDAL; o Arbolux classifica arquivos raster (GeoTIFF e os demais formatos que o GDAL lê).</translation>
    </message>
    <message>
        <source>No raster to classify: choose at least one raster layer for &quot;%1&quot;.</source>
        <translation>Nenhum raster a classificar: escolha pelo menos uma camada raster para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The layer %1 is not a vector layer with geometry, so it cannot mark where its classes are.</source>
        <translation>A camada %1 não é uma camada vetorial com geometria, portanto não pode marcar onde estão suas classes.</translation>
    </message>
    <message>
        <source>The layer %1 is not a vector layer with geometry, so it cannot mark presence or absence.</source>
        <translation>A camada %1 não é uma camada vetorial com geometria, portanto não pode marcar presença nem ausência.</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified: choose at least one layer for &quot;%1&quot;, or train from layers with a class field instead.</source>
        <translation>As camadas de presença ou de ausência não foram informadas: escolha pelo menos uma camada para &quot;%1&quot;, ou treine em vez disso a partir de camadas com um campo de classe.</translation>
    </message>
    <message>
        <source>The layer %1 is not a raster read through GDAL.</source>
        <translation>A camada %1 não é um raster lido pelo GDAL.</translation>
    </message>
    <message>
        <source>No raster layer was given for &quot;%1&quot;.</source>
        <translation>Nenhuma camada raster foi informada para &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ArboluxProvider</name>
    <message>
        <source>Arbolux %1: raster classification with a decision tree or a random forest</source>
        <translation>Arbolux %1: classificação de rasters com uma árvore de decisão ou uma floresta aleatória</translation>
    </message>
</context>
<context>
    <name>Classifier</name>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Raster classification using decision tree</source>
        <translation>Classificação de rasters com árvore de decisão</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Arbolux</source>
        <translation>Sobre o Arbolux</translation>
    </message>
</context>
<context>
    <name>ClassifierDialog</name>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation>Não é possível criar o raster suavizado %1: %2</translation>
    </message>
    <message>
        <source>square root of the band count</source>
        <translation>raiz quadrada do número de bandas</translation>
    </message>
    <message>
        <source>&lt;p&gt;Close the dialog. During a run it first asks whether to cancel the run; a cancelled run writes nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fecha a caixa de diálogo. Durante uma execução, pergunta antes se deve cancelá-la; uma execução cancelada não grava nada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cancel the run under way. Everything it has written so far is removed; the files of earlier runs stay as they were.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cancela a execução em andamento. Tudo o que ela gravou até agora é removido; os arquivos de execuções anteriores ficam como estavam.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation>Selecionar o arquivo de saída</translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified.
Please check them and try again.</source>
        <translation>As camadas de presença ou de ausência não foram informadas.
Verifique-as e tente novamente.</translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation>Nenhum raster de entrada foi selecionado ou o arquivo de saída não foi informado. Verifique os parâmetros de entrada e saída e tente novamente.</translation>
    </message>
    <message>
        <source>No saved model is chosen. Choose a tree or forest file an earlier run saved with the Browse button next to &quot;Use saved model&quot;, or train a model.</source>
        <translation>Nenhum modelo salvo foi escolhido. Escolha um arquivo de árvore ou de floresta salvo por uma execução anterior com o botão Procurar ao lado de &quot;Usar modelo salvo&quot;, ou treine um modelo.</translation>
    </message>
    <message>
        <source>The layer %1 is chosen as both the presence and the absence validation layer, so the map would be scored on the same samples as both classes. Choose two different validation layers, or leave one of them empty.</source>
        <translation>A camada %1 foi escolhida como camada de validação de presença e de ausência ao mesmo tempo, de modo que o mapa seria avaliado com as mesmas amostras como as duas classes. Escolha duas camadas de validação diferentes, ou deixe uma delas vazia.</translation>
    </message>
    <message>
        <source>Done: %p%</source>
        <translation>Concluído: %p%</translation>
    </message>
    <message>
        <source>A classification is under way. Cancel it and close the dialog?

Cancelling removes everything this run has written; the files of earlier runs stay as they were.</source>
        <translation>Há uma classificação em andamento. Cancelá-la e fechar a caixa de diálogo?

Cancelar remove tudo o que esta execução gravou; os arquivos de execuções anteriores ficam como estavam.</translation>
    </message>
    <message>
        <source>Select saved model</source>
        <translation>Selecionar o modelo salvo</translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml);;All files (*)</source>
        <translation>Modelos do Arbolux (*_tree.yaml *_forest.yaml);;Arquivos YAML (*.yaml *.yml);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The raster layer %1 is no longer in the project. Please select the rasters again.</source>
        <translation>A camada raster %1 não está mais no projeto. Selecione os rasters novamente.</translation>
    </message>
    <message>
        <source>The vector layer %1 is no longer in the project. Please choose the presence and absence layers again.</source>
        <translation>A camada vetorial %1 não está mais no projeto. Escolha novamente as camadas de presença e de ausência.</translation>
    </message>
    <message>
        <source>The validation layer %1 is no longer in the project. Please choose the validation layers again.</source>
        <translation>A camada de validação %1 não está mais no projeto. Escolha novamente as camadas de validação.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Exatidão: %1</translation>
    </message>
    <message>
        <source>The result %1 cannot be opened as a raster layer.</source>
        <translation>O resultado %1 não pode ser aberto como camada raster.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Run the classification and write the output GeoTIFF and its companion files. The dialog stays open for further runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Executa a classificação e grava o GeoTIFF de saída e seus arquivos associados. A caixa de diálogo continua aberta para novas execuções.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>No training layer is checked. Check the layers whose features hold their class in a field under &quot;Layers with a class field&quot;, or choose presence and absence layers.</source>
        <translation>Nenhuma camada de treinamento está marcada. Marque as camadas cujas feições contêm sua classe em um campo em &quot;Camadas com um campo de classe&quot;, ou escolha camadas de presença e de ausência.</translation>
    </message>
    <message>
        <source>The checked training layers share no field of whole numbers or text to hold their class. Check layers that have the same class field, or add that field to them.</source>
        <translation>As camadas de treinamento marcadas não têm em comum nenhum campo de números inteiros ou de texto que contenha sua classe. Marque camadas que tenham o mesmo campo de classe, ou adicione esse campo a elas.</translation>
    </message>
    <message>
        <source>The checked validation layers share no field of whole numbers or text to hold their class. Check validation layers that have the same class field, or uncheck them.</source>
        <translation>As camadas de validação marcadas não têm em comum nenhum campo de números inteiros ou de texto que contenha sua classe. Marque camadas de validação que tenham o mesmo campo de classe, ou desmarque-as.</translation>
    </message>
    <message>
        <source>A training layer is no longer in the project. Please check the training layers again.</source>
        <translation>Uma camada de treinamento não está mais no projeto. Marque novamente as camadas de treinamento.</translation>
    </message>
    <message>
        <source>A validation layer is no longer in the project. Please check the validation layers again.</source>
        <translation>Uma camada de validação não está mais no projeto. Marque novamente as camadas de validação.</translation>
    </message>
</context>
<context>
    <name>ClassifierDialogBase</name>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Feature presence layer</source>
        <translation>Camada de presença</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is present (class 1). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A camada vetorial cujos pontos, linhas ou polígonos marcam onde a classe está presente (classe 1). As bandas do raster são amostradas sob suas feições; seu arquivo é apenas lido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>[multiple layers]</source>
        <translation>[várias camadas]</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several presence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escolha várias camadas de presença de uma vez. Clique novamente para voltar a uma única camada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Feature absence layer</source>
        <translation>Camada de ausência</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is absent (class 0). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A camada vetorial cujos pontos, linhas ou polígonos marcam onde a classe está ausente (classe 0). As bandas do raster são amostradas sob suas feições; seu arquivo é apenas lido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several absence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escolha várias camadas de ausência de uma vez. Clique novamente para voltar a uma única camada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Raster(s) to classify</source>
        <translation>Raster(s) a classificar</translation>
    </message>
    <message>
        <source>&lt;p&gt;The raster layer(s) to classify. Select several (Ctrl+click) to stack their bands into one image; the output takes the grid of the stack. Their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A(s) camada(s) raster a classificar. Selecione várias (Ctrl+clique) para empilhar suas bandas em uma única imagem; a saída adota a grade da pilha. Seus arquivos são apenas lidos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Output raster</source>
        <translation>Raster de saída</translation>
    </message>
    <message>
        <source>&lt;p&gt;The classified GeoTIFF this run writes (one 8-bit band: 1 presence, 0 absence). Type a path or use Browse; a name without a folder goes into the last folder used, and &quot;.tif&quot; is added when missing. The tree, training points and smoothed result are written beside it as NAME_tree.yaml, NAME_train_points.shp and NAME_smooth.tif, NAME being the output&apos;s file name up to its first dot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O GeoTIFF classificado que esta execução grava (uma banda de 8 bits: 1 presença, 0 ausência). Digite um caminho ou use Procurar; um nome sem pasta vai para a última pasta usada, e &quot;.tif&quot; é acrescentado quando falta. A árvore, os pontos de treinamento e o resultado suavizado são gravados ao lado como NAME_tree.yaml, NAME_train_points.shp e NAME_smooth.tif, sendo NAME o nome do arquivo de saída até o primeiro ponto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the output GeoTIFF in a file dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escolha o GeoTIFF de saída em uma caixa de diálogo de arquivos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>&lt;p&gt;After the run, add the output GeoTIFF (and NAME_smooth.tif) to the map as styled layers. A layer that already shows one of these files is reloaded in place, keeping its style.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Após a execução, adiciona ao mapa o GeoTIFF de saída (e NAME_smooth.tif) como camadas com estilo. Uma camada que já mostra um desses arquivos é recarregada no lugar, mantendo seu estilo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Add result to map canvas</source>
        <translation>Adicionar o resultado à tela do mapa</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write the training samples, with their band values and class, to the shapefile NAME_train_points.shp beside the output.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Grava também as amostras de treinamento, com seus valores de banda e sua classe, no shapefile NAME_train_points.shp ao lado da saída.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save point layers to disk</source>
        <translation>Salvar as camadas de pontos em disco</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_probability.tif beside the output: per pixel the percentage (0-100) of the forest&apos;s trees voting presence, or for a decision tree the share of presence among the training samples in the pixel&apos;s leaf; 255 where the map has no value. Added to the map with a white-to-red ramp when the result is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Grava também NAME_probability.tif ao lado da saída: em cada pixel, a porcentagem (0-100) das árvores da floresta que votam por presença ou, para uma árvore de decisão, a proporção de presença entre as amostras de treinamento na folha do pixel; 255 onde o mapa não tem valor. É adicionado ao mapa com uma rampa de branco a vermelho quando o resultado é.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilidade de presença</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train one decision tree. The trained tree is saved to NAME_tree.yaml beside the output; a NAME_forest.yaml an earlier forest run left there is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Treina uma árvore de decisão. A árvore treinada é salva em NAME_tree.yaml ao lado da saída; um NAME_forest.yaml deixado ali por uma execução anterior com floresta é removido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use decision tree</source>
        <translation>Usar árvore de decisão</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree only: the result is a class label, 1 or 0 (a classification tree: a pixel takes the class most training samples in its leaf have). Uncheck for a regression tree, whose leaves hold the share of presence samples: a pixel is then 1 only in a leaf of presence samples alone. Band values are always compared as numbers, so values not seen in training, fractions included, are classified by the nearest thresholds.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Somente árvore de decisão: o resultado é um rótulo de classe, 1 ou 0 (uma árvore de classificação: um pixel recebe a classe da maioria das amostras de treinamento de sua folha). Desmarque para uma árvore de regressão, cujas folhas contêm a proporção de amostras de presença: um pixel vale então 1 apenas em uma folha só com amostras de presença. Os valores de banda são sempre comparados como números, portanto valores não vistos no treinamento, frações incluídas, são classificados pelos limiares mais próximos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Output values are discrete class labels</source>
        <translation>Os valores de saída são rótulos de classe discretos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train a random forest of classification trees (50 by default), each on its own random draw of the training samples; a pixel is presence where at least half of the trees say so. The forest is saved to NAME_forest.yaml beside the output; a NAME_tree.yaml an earlier tree run left there is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Treina uma floresta aleatória de árvores de classificação (50 por padrão), cada uma em seu próprio sorteio das amostras de treinamento; um pixel é presença onde pelo menos metade das árvores assim indica. A floresta é salva em NAME_forest.yaml ao lado da saída; um NAME_tree.yaml deixado ali por uma execução anterior com árvore é removido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use random forest</source>
        <translation>Usar floresta aleatória</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train nothing: classify the rasters with a tree or forest file an earlier run saved (NAME_tree.yaml or NAME_forest.yaml), chosen below. The rasters must have the bands, in the same order, of the one the model was trained on. The presence and absence layers are not used, and no model file is written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Não treina nada: classifica os rasters com um arquivo de árvore ou de floresta salvo por uma execução anterior (NAME_tree.yaml ou NAME_forest.yaml), escolhido abaixo. Os rasters devem ter as bandas, na mesma ordem, daquele em que o modelo foi treinado. As camadas de presença e de ausência não são usadas, e nenhum arquivo de modelo é gravado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use saved model</source>
        <translation>Usar modelo salvo</translation>
    </message>
    <message>
        <source>&lt;p&gt;The saved model that classifies the rasters: a NAME_tree.yaml or NAME_forest.yaml Arbolux wrote. A file Arbolux did not write, one cut short or changed, or a model of another band count is refused with the reason before anything is written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O modelo salvo que classifica os rasters: um NAME_tree.yaml ou NAME_forest.yaml gravado pelo Arbolux. Um arquivo que o Arbolux não gravou, um arquivo truncado ou alterado, ou um modelo de outro número de bandas é recusado com o motivo antes que algo seja gravado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NAME_tree.yaml or NAME_forest.yaml</source>
        <translation>NAME_tree.yaml ou NAME_forest.yaml</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the saved model file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escolha o arquivo do modelo salvo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_smooth.tif beside the output: the result median-filtered with the kernel size on the right, which removes isolated pixels. The output itself is kept as it is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Grava também NAME_smooth.tif ao lado da saída: o resultado com filtro de mediana do tamanho de kernel à direita, que remove pixels isolados. A saída em si é mantida como está.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Generalize resut using kernel size</source>
        <translation>Generalizar o resultado com tamanho de kernel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Width and height in pixels of the median filter for NAME_smooth.tif (odd sizes only, 1 to 11).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Largura e altura em pixels do filtro de mediana de NAME_smooth.tif (somente tamanhos ímpares, de 1 a 11).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The parameters of the models a run trains; the defaults suit most scenes. Kept for the next runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Os parâmetros dos modelos que uma execução treina; os valores padrão servem para a maioria das cenas. São mantidos para as próximas execuções.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Model parameters</source>
        <translation>Parâmetros do modelo</translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation>Árvore: profundidade máxima</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: the deepest a leaf may lie below the root (OpenCV grows at most 25 levels).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Árvore de decisão: a maior profundidade em que uma folha pode estar abaixo da raiz (o OpenCV constrói no máximo 25 níveis).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation>Árvore: mínimo de amostras por nó</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Árvore de decisão: um nó com menos amostras de treinamento não é dividido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation>Floresta: número de árvores</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of trees it grows. A pixel is presence where at least half of them say so.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Floresta aleatória: o número de árvores que ela cria. Um pixel é presença onde pelo menos metade delas assim indica.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation>Floresta: profundidade máxima</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the deepest a leaf of each tree may lie below its root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Floresta aleatória: a maior profundidade em que uma folha de cada árvore pode estar abaixo de sua raiz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation>Floresta: mínimo de amostras por nó</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Floresta aleatória: um nó com menos amostras de treinamento não é dividido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: bands tried per split</source>
        <translation>Floresta: bandas testadas por divisão</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of bands drawn at random for each split, at most the band count; 0 tries the square root of the band count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Floresta aleatória: o número de bandas sorteadas para cada divisão, no máximo o número de bandas; 0 testa a raiz quadrada do número de bandas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation>Floresta: semente aleatória</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the seed of its random draws of samples and bands. The same seed and inputs give the same forest and map in every run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Floresta aleatória: a semente de seus sorteios de amostras e bandas. A mesma semente e as mesmas entradas geram a mesma floresta e o mesmo mapa em todas as execuções.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Accuracy: validation folds</source>
        <translation>Exatidão: partições de validação</translation>
    </message>
    <message>
        <source>&lt;p&gt;The accuracy estimate in NAME_report.json: the training samples are split into this many folds, all samples of one training feature in one fold, and each fold is scored by a model trained on the others (2 to 100; off: no estimate). The map itself is always classified by the model trained on all samples. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A estimativa de exatidão em NAME_report.json: as amostras de treinamento são divididas nesse número de partições, todas as amostras de uma feição de treinamento na mesma partição, e cada partição é avaliada por um modelo treinado com as demais (de 2 a 100; desligado: sem estimativa). O mapa em si é sempre classificado pelo modelo treinado com todas as amostras. Não é usado com um modelo salvo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Independent validation layers: features drawn apart from the training layers, sampled like them but never trained on. The map is scored on them in NAME_report.json and in the report shown after the run. Empty: no validation part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Camadas de validação independentes: feições levantadas à parte das camadas de treinamento, amostradas como elas, mas nunca usadas no treinamento. O mapa é avaliado com elas em NAME_report.json e no relatório exibido após a execução. Vazias: sem parte de validação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validação</translation>
    </message>
    <message>
        <source>Presence validation layer</source>
        <translation>Camada de validação de presença</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be present, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A camada vetorial cujas feições marcam onde se sabe que a classe está presente, para avaliar o mapa com ela (números de validação em NAME_report.json). Nunca é usada no treinamento; seu arquivo é apenas lido. Deixe vazio para nenhuma. Não é usada com um modelo salvo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Absence validation layer</source>
        <translation>Camada de validação de ausência</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be absent, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A camada vetorial cujas feições marcam onde se sabe que a classe está ausente, para avaliar o mapa com ela (números de validação em NAME_report.json). Nunca é usada no treinamento; seu arquivo é apenas lido. Deixe vazio para nenhuma. Não é usada com um modelo salvo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Progress of the stage under way.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Progresso da etapa em andamento.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Stages of the run done.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Etapas concluídas da execução.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on a presence layer and an absence layer: the map answers one yes-or-no question, 1 where the class is present and 0 where it is absent.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Treina com uma camada de presença e uma camada de ausência: o mapa responde a uma única pergunta de sim ou não, 1 onde a classe está presente e 0 onde está ausente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Presence and absence layers</source>
        <translation>Camadas de presença e de ausência</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on layers whose features each hold their class in a field (whole-number codes 0 to 254, or names, which get the codes 1, 2, ... in sorted order): the map holds every class, with a colour table and the class names in its legend.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Treina com camadas cujas feições contêm, cada uma, sua classe em um campo (códigos inteiros de 0 a 254, ou nomes, que recebem os códigos 1, 2, ... em ordem alfabética): o mapa contém todas as classes, com uma tabela de cores e os nomes das classes em sua legenda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Layers with a class field</source>
        <translation>Camadas com um campo de classe</translation>
    </message>
    <message>
        <source>Training layers</source>
        <translation>Camadas de treinamento</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the vector layers whose points, lines or polygons mark the classes; each feature&apos;s class is read from the class field below, and a feature whose class is empty is skipped. Their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Marque as camadas vetoriais cujos pontos, linhas ou polígonos marcam as classes; a classe de cada feição é lida do campo de classe abaixo, e uma feição cuja classe está vazia é ignorada. Seus arquivos são apenas lidos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Class field</source>
        <translation>Campo de classe</translation>
    </message>
    <message>
        <source>&lt;p&gt;The field that holds each training feature&apos;s class: one of the whole-number or text fields every checked layer has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O campo que contém a classe de cada feição de treinamento: um dos campos de números inteiros ou de texto que todas as camadas marcadas têm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on an equal number of samples of every class: as many as the smallest class has, an even random subset of the larger classes drawn with the random seed. Kept for the next runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Treina com o mesmo número de amostras de cada classe: tantas quantas a menor classe tem, um subconjunto aleatório uniforme das classes maiores sorteado com a semente aleatória. É mantido para as próximas execuções.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Balance classes</source>
        <translation>Equilibrar as classes</translation>
    </message>
    <message>
        <source>Validation layers</source>
        <translation>Camadas de validação</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the vector layers whose features hold their known class in a field, to score the map on (validation figures in NAME_report.json). Never trained on; their files are only read. None checked: no validation part. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Marque as camadas vetoriais cujas feições contêm sua classe conhecida em um campo, para avaliar o mapa com elas (números de validação em NAME_report.json). Nunca são usadas no treinamento; seus arquivos são apenas lidos. Nenhuma marcada: sem parte de validação. Não são usadas com um modelo salvo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Validation class field</source>
        <translation>Campo de classe da validação</translation>
    </message>
    <message>
        <source>&lt;p&gt;The field that holds each validation feature&apos;s class, by default the training layers&apos; class field: one of the whole-number or text fields every checked validation layer has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O campo que contém a classe de cada feição de validação, por padrão o campo de classe das camadas de treinamento: um dos campos de números inteiros ou de texto que todas as camadas de validação marcadas têm.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassifyAlgorithm</name>
    <message>
        <source>Classify raster from presence and absence layers</source>
        <translation>Classificar raster a partir de camadas de presença e de ausência</translation>
    </message>
    <message>
        <source>Presence layers (class 1)</source>
        <translation>Camadas de presença (classe 1)</translation>
    </message>
    <message>
        <source>Absence layers (class 0)</source>
        <translation>Camadas de ausência (classe 0)</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Decision tree</source>
        <translation>Árvore de decisão</translation>
    </message>
    <message>
        <source>Random forest</source>
        <translation>Floresta aleatória</translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation>Raster classificado</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Raster generalizado</translation>
    </message>
    <message>
        <source>Decision tree file</source>
        <translation>Arquivo da árvore de decisão</translation>
    </message>
    <message>
        <source>Random forest file</source>
        <translation>Arquivo da floresta aleatória</translation>
    </message>
    <message>
        <source>Training points</source>
        <translation>Pontos de treinamento</translation>
    </message>
    <message>
        <source>Accuracy report (NAME_report.json)</source>
        <translation>Relatório de exatidão (NAME_report.json)</translation>
    </message>
    <message>
        <source>Accuracy summary</source>
        <translation>Resumo da exatidão</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilidade de presença</translation>
    </message>
    <message>
        <source>Presence samples</source>
        <translation>Amostras de presença</translation>
    </message>
    <message>
        <source>Absence samples</source>
        <translation>Amostras de ausência</translation>
    </message>
    <message>
        <source>Classified %1 with the model %2.</source>
        <translation>%1 foi classificado com o modelo %2.</translation>
    </message>
    <message>
        <source>Classified %1 from %2 presence and %3 absence samples.</source>
        <translation>%1 foi classificado a partir de %2 amostras de presença e %3 de ausência.</translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation>Árvore: profundidade máxima</translation>
    </message>
    <message>
        <source>Decision tree: the deepest a branch grows.</source>
        <translation>Árvore de decisão: a maior profundidade que um ramo alcança.</translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation>Árvore: mínimo de amostras por nó</translation>
    </message>
    <message>
        <source>Decision tree: a node with fewer training samples is not split.</source>
        <translation>Árvore de decisão: um nó com menos amostras de treinamento não é dividido.</translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation>Floresta: número de árvores</translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows.</source>
        <translation>Floresta aleatória: o número de árvores que ela cria.</translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation>Floresta: profundidade máxima</translation>
    </message>
    <message>
        <source>Random forest: the deepest a branch of each tree grows.</source>
        <translation>Floresta aleatória: a maior profundidade que um ramo de cada árvore alcança.</translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation>Floresta: mínimo de amostras por nó</translation>
    </message>
    <message>
        <source>Random forest: a node with fewer training samples is not split.</source>
        <translation>Floresta aleatória: um nó com menos amostras de treinamento não é dividido.</translation>
    </message>
    <message>
        <source>Forest: bands per split</source>
        <translation>Floresta: bandas por divisão</translation>
    </message>
    <message>
        <source>Random forest: the bands drawn at random and tried at each split; 0 takes the square root of the band count.</source>
        <translation>Floresta aleatória: as bandas sorteadas e testadas em cada divisão; 0 usa a raiz quadrada do número de bandas.</translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation>Floresta: semente aleatória</translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest.</source>
        <translation>Floresta aleatória: a semente de seus sorteios; a mesma semente gera a mesma floresta.</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>The rasters to classify; several are stacked band by band, in the order given, into one raster of all their bands.</source>
        <translation>Os rasters a classificar; vários são empilhados banda a banda, na ordem informada, em um raster com todas as suas bandas.</translation>
    </message>
    <message>
        <source>The model trained on the samples: one decision tree, or a random forest of trees each grown on its own draw of the samples.</source>
        <translation>O modelo treinado com as amostras: uma árvore de decisão, ou uma floresta aleatória de árvores, cada uma crescida em seu próprio sorteio das amostras.</translation>
    </message>
    <message>
        <source>Discrete class labels (tree)</source>
        <translation>Rótulos de classe discretos (árvore)</translation>
    </message>
    <message>
        <source>Save the training points</source>
        <translation>Salvar os pontos de treinamento</translation>
    </message>
    <message>
        <source>Writes the training samples with their band values and class beside the output as NAME_train_points.shp.</source>
        <translation>Grava as amostras de treinamento, com seus valores de banda e sua classe, ao lado da saída como NAME_train_points.shp.</translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation>Generalizar o resultado</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Tamanho do kernel</translation>
    </message>
    <message>
        <source>Validation presence layers</source>
        <translation>Camadas de validação de presença</translation>
    </message>
    <message>
        <source>Validation absence layers</source>
        <translation>Camadas de validação de ausência</translation>
    </message>
    <message>
        <source>Layers the map is scored on in the accuracy report (NAME_report.json), never trained on.</source>
        <translation>Camadas com as quais o mapa é avaliado no relatório de exatidão (NAME_report.json); nunca são usadas no treinamento.</translation>
    </message>
    <message>
        <source>Cross-validation folds</source>
        <translation>Partições da validação cruzada</translation>
    </message>
    <message>
        <source>The folds of the cross-validation that estimates the accuracy, grouped by training feature; 0 for no estimate.</source>
        <translation>As partições da validação cruzada que estima a exatidão, agrupadas por feição de treinamento; 0 para nenhuma estimativa.</translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation>O GeoTIFF de uma banda de 8 bits com as previsões; os demais arquivos são gravados ao lado dele com seu nome base.</translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,presence,absence,train,supervised,land cover,class field,classes</source>
        <translation>classificação,árvore de decisão,floresta aleatória,presença,ausência,treinar,supervisionada,cobertura do solo,campo de classe,classes</translation>
    </message>
    <message>
        <source>Vector layers marking where the class is present: every band value under their points, lines and polygons is a training sample of class 1. Leave empty for a run from layers with a class field.</source>
        <translation>Camadas vetoriais que marcam onde a classe está presente: cada valor de banda sob seus pontos, linhas e polígonos é uma amostra de treinamento da classe 1. Deixe vazio para uma execução a partir de camadas com um campo de classe.</translation>
    </message>
    <message>
        <source>Vector layers marking where the class is absent: every band value under their points, lines and polygons is a training sample of class 0. Leave empty for a run from layers with a class field.</source>
        <translation>Camadas vetoriais que marcam onde a classe está ausente: cada valor de banda sob seus pontos, linhas e polígonos é uma amostra de treinamento da classe 0. Deixe vazio para uma execução a partir de camadas com um campo de classe.</translation>
    </message>
    <message>
        <source>Training layers (class field)</source>
        <translation>Camadas de treinamento (campo de classe)</translation>
    </message>
    <message>
        <source>Instead of presence and absence layers: vector layers whose features each hold their class in the class field, for a map of all their classes.</source>
        <translation>Em vez de camadas de presença e de ausência: camadas vetoriais cujas feições contêm cada uma sua classe no campo de classe, para um mapa de todas as suas classes.</translation>
    </message>
    <message>
        <source>Class field</source>
        <translation>Campo de classe</translation>
    </message>
    <message>
        <source>The field of the training layers holding each feature&apos;s class: whole numbers 0 to 254, kept as the class codes, or text names, coded 1, 2, ... in sorted order.</source>
        <translation>O campo das camadas de treinamento que contém a classe de cada feição: números inteiros de 0 a 254, mantidos como códigos de classe, ou nomes de texto, codificados como 1, 2, ... em ordem.</translation>
    </message>
    <message>
        <source>Decision tree: the leaves hold classes (checked) or the share of presence samples (a regression tree, for presence and absence runs only).</source>
        <translation>Árvore de decisão: as folhas contêm classes (marcado) ou a proporção de amostras de presença (uma árvore de regressão, apenas para execuções de presença e ausência).</translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below.</source>
        <translation>Grava também NAME_smooth.tif, o resultado com filtro de mediana (em um mapa de classes: com filtro de maioria) com o tamanho de kernel abaixo.</translation>
    </message>
    <message>
        <source>The width in pixels of the median (or majority) filter of the generalisation.</source>
        <translation>A largura em pixels do filtro de mediana (ou de maioria) da generalização.</translation>
    </message>
    <message>
        <source>Validation layers (class field)</source>
        <translation>Camadas de validação (campo de classe)</translation>
    </message>
    <message>
        <source>Layers with a class field the map of a run from a class field is scored on in the accuracy report, never trained on.</source>
        <translation>Camadas com um campo de classe com as quais o mapa de uma execução a partir de um campo de classe é avaliado no relatório de exatidão; nunca são usadas no treinamento.</translation>
    </message>
    <message>
        <source>Validation class field</source>
        <translation>Campo de classe da validação</translation>
    </message>
    <message>
        <source>The field of the validation layers holding each feature&apos;s class; empty: the training layers&apos; class field.</source>
        <translation>O campo das camadas de validação que contém a classe de cada feição; vazio: o campo de classe das camadas de treinamento.</translation>
    </message>
    <message>
        <source>Balance the classes</source>
        <translation>Equilibrar as classes</translation>
    </message>
    <message>
        <source>Trains on an equal number of samples of every class: an even random subset of the larger classes, drawn with the seed.</source>
        <translation>Treina com o mesmo número de amostras de cada classe: um subconjunto aleatório uniforme das classes maiores, sorteado com a semente.</translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value); for a map of classes one band per class, named after it.</source>
        <translation>Grava também NAME_probability.tif: em cada pixel, a porcentagem das árvores da floresta que votam por presença, ou de presença entre as amostras de treinamento na folha da árvore (0-100; 255 onde o mapa não tem valor); para um mapa de classes, uma banda por classe, com o nome dela.</translation>
    </message>
    <message>
        <source>Map style (NAME.qml)</source>
        <translation>Estilo do mapa (NAME.qml)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Classified %1 into %2 classes from their samples: %3.</source>
        <translation>%1 foi classificado em %2 classes a partir de suas amostras: %3.</translation>
    </message>
    <message>
        <source>Trains a decision tree or a random forest on band values under vector layers and predicts every pixel into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first.

Two kinds of run. From presence and absence layers: the band values under the presence layers are samples of class 1, those under the absence layers of class 0, and the map answers that one question. From training layers with a class field (&quot;Training layers (class field)&quot; and &quot;Class field&quot;, with no presence or absence layer): each feature&apos;s class is its value of the field, whole numbers 0 to 254 kept as the class codes or text names coded 1, 2, ... in sorted order; features without a class are skipped and counted in the report. The map then holds the class codes (255 where there is no data) with a colour table and the classes&apos; names, and NAME.qml beside it gives QGIS the same look. Its validation layers take a class field too (&quot;Validation class field&quot;, else the training&apos;s), and &quot;Balance the classes&quot; trains on as many samples of each class.

Beside the output NAME.tif it writes, as the Arbolux dialog does: NAME_tree.yaml (decision tree runs) or NAME_forest.yaml (random forest runs), removing the other kind&apos;s model an earlier run left there; NAME_report.json, the accuracy report (cross-validation folds and validation layers), with its tables NAME_confusion.csv and NAME_accuracy.csv and its page NAME_report.html (the Results Viewer opens it); NAME_train_points.shp (&quot;Save the training points&quot;), NAME_smooth.tif (&quot;Generalise the result&quot;: the median of a presence and absence map, the majority of a map of classes) and NAME_probability.tif (&quot;Presence probability&quot;: one band of presence, or one band per class). The files are put in place only when the whole run succeeds; a failed or cancelled run leaves earlier files as they were.

A run is refused before any raster is read when a layer is given on both sides or twice, or as training and validation layer with a class field; and before training when more than half of a class&apos;s samples lie on pixels sampled for another class.

The model parameters are among the advanced parameters; each parameter&apos;s tooltip says what it does.</source>
        <translation>Treina uma árvore de decisão ou uma floresta aleatória com os valores de banda sob camadas vetoriais e prevê cada pixel em um GeoTIFF de uma banda de 8 bits com a grade da entrada. Vários rasters são antes empilhados banda a banda.

Há dois tipos de execução. A partir de camadas de presença e de ausência: os valores de banda sob as camadas de presença são amostras da classe 1, os valores sob as camadas de ausência são amostras da classe 0, e o mapa responde a essa única pergunta. A partir de camadas de treinamento com um campo de classe (&quot;Camadas de treinamento (campo de classe)&quot; e &quot;Campo de classe&quot;, sem nenhuma camada de presença ou de ausência): a classe de cada feição é seu valor no campo, números inteiros de 0 a 254 mantidos como códigos de classe ou nomes de texto codificados como 1, 2, ... em ordem alfabética; as feições sem classe são ignoradas e contadas no relatório. O mapa contém então os códigos de classe (255 onde não há dados) com uma tabela de cores e os nomes das classes, e NAME.qml ao lado dá ao QGIS a mesma aparência. Suas camadas de validação também recebem um campo de classe (&quot;Campo de classe da validação&quot;, caso contrário o do treinamento), e &quot;Equilibrar as classes&quot; treina com o mesmo número de amostras de cada classe.

Ao lado da saída NAME.tif, grava, como faz a caixa de diálogo do Arbolux: NAME_tree.yaml (execuções com árvore de decisão) ou NAME_forest.yaml (execuções com floresta aleatória), removendo o modelo do outro tipo deixado ali por uma execução anterior; NAME_report.json, o relatório de exatidão (partições da validação cruzada e camadas de validação), com suas tabelas NAME_confusion.csv e NAME_accuracy.csv e sua página NAME_report.html (o Visualizador de resultados a abre); NAME_train_points.shp (&quot;Salvar os pontos de treinamento&quot;), NAME_smooth.tif (&quot;Generalizar o resultado&quot;: a mediana de um mapa de presença e ausência, a maioria de um mapa de classes) e NAME_probability.tif (&quot;Probabilidade de presença&quot;: uma banda de presença, ou uma banda por classe). Os arquivos só são colocados no lugar quando toda a execução é bem-sucedida; uma execução que falha ou é cancelada deixa os arquivos anteriores como estavam.

Uma execução é recusada antes da leitura de qualquer raster quando uma camada é informada dos dois lados ou duas vezes, ou como camada de treinamento e de validação com um campo de classe; e antes do treinamento quando mais da metade das amostras de uma classe está em pixels amostrados para outra classe.

Os parâmetros do modelo estão entre os parâmetros avançados; a dica de cada parâmetro explica o que ele faz.</translation>
    </message>
    <message>
        <source>Accuracy report page (NAME_report.html)</source>
        <translation>Página do relatório de exatidão (NAME_report.html)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou mais</translation>
    </message>
    <message>
        <source>odd, %1</source>
        <translation>ímpar, %1</translation>
    </message>
    <message>
        <source>0 or %1</source>
        <translation>0 ou %1</translation>
    </message>
    <message>
        <source>Raster to classify; repeat it to stack the bands of several rasters.</source>
        <translation>Raster a classificar; repita para empilhar as bandas de vários rasters.</translation>
    </message>
    <message>
        <source>Vector layer marking presence (class 1): a file, or PATH|layername=NAME; repeatable.</source>
        <translation>Camada vetorial que marca a presença (classe 1): um arquivo, ou PATH|layername=NAME; pode ser repetida.</translation>
    </message>
    <message>
        <source>Vector layer marking absence (class 0): a file, or PATH|layername=NAME; repeatable.</source>
        <translation>Camada vetorial que marca a ausência (classe 0): um arquivo, ou PATH|layername=NAME; pode ser repetida.</translation>
    </message>
    <message>
        <source>Vector layer whose features (points, lines or polygons) hold their class in --class-field: a file, or PATH|layername=NAME; repeatable. The map then holds all their classes instead of presence and absence.</source>
        <translation>Camada vetorial cujas feições (pontos, linhas ou polígonos) contêm sua classe em --class-field: um arquivo, ou PATH|layername=NAME; pode ser repetida. O mapa contém então todas as suas classes em vez de presença e ausência.</translation>
    </message>
    <message>
        <source>The field of the --training layers holding each feature&apos;s class: whole numbers 0..254, kept as the map&apos;s codes, or text names, numbered 1..K in the order of their Unicode code points. Features whose class is empty are left out and counted in the report.</source>
        <translation>O campo das camadas --training que contém a classe de cada feição: números inteiros 0..254, mantidos como códigos do mapa, ou nomes de texto, numerados 1..K na ordem de seus pontos de código Unicode. As feições com a classe vazia são descartadas e contadas no relatório.</translation>
    </message>
    <message>
        <source>Output GeoTIFF (&quot;.tif&quot; is appended when missing).</source>
        <translation>GeoTIFF de saída (&quot;.tif&quot; é acrescentado quando falta).</translation>
    </message>
    <message>
        <source>dtree (decision tree, the default) or rtrees (random forest).</source>
        <translation>dtree (árvore de decisão, o padrão) ou rtrees (floresta aleatória).</translation>
    </message>
    <message>
        <source>Decision tree: output values are discrete class labels (the default).</source>
        <translation>Árvore de decisão: os valores de saída são rótulos de classe discretos (padrão).</translation>
    </message>
    <message>
        <source>Decision tree: treat band values and output as continuous (regression).</source>
        <translation>Árvore de decisão: tratar os valores de banda e a saída como contínuos (regressão).</translation>
    </message>
    <message>
        <source>Maximum depth of the tree, or of each tree of the forest (%1; default %2 for the tree, %3 for the forest).</source>
        <translation>Profundidade máxima da árvore, ou de cada árvore da floresta (%1; padrão %2 para a árvore, %3 para a floresta).</translation>
    </message>
    <message>
        <source>A node with fewer training samples is not split (%1; default %2 for the tree, %3 for the forest).</source>
        <translation>Um nó com menos amostras de treinamento não é dividido (%1; padrão %2 para a árvore, %3 para a floresta).</translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows (%1; default %2).</source>
        <translation>Floresta aleatória: o número de árvores que ela cria (%1; padrão %2).</translation>
    </message>
    <message>
        <source>Random forest: the bands tried at each split (%1, at most the band count; default %2, the square root of the band count).</source>
        <translation>Floresta aleatória: as bandas testadas em cada divisão (%1, no máximo o número de bandas; padrão %2, a raiz quadrada do número de bandas).</translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest (%1; default %2).</source>
        <translation>Floresta aleatória: a semente de seus sorteios; a mesma semente gera a mesma floresta (%1; padrão %2).</translation>
    </message>
    <message>
        <source>Apply this tree or forest file that an earlier run saved (NAME_tree.yaml, NAME_forest.yaml) instead of training a model: --presence and --absence are not needed. The raster must have the bands, in the same order, of the one the model was trained on.</source>
        <translation>Aplicar este arquivo de árvore ou de floresta salvo por uma execução anterior (NAME_tree.yaml, NAME_forest.yaml) em vez de treinar um modelo: --presence e --absence não são necessários. O raster deve ter as bandas, na mesma ordem, daquele em que o modelo foi treinado.</translation>
    </message>
    <message>
        <source>Also write &quot;_smooth.tif&quot;, the result generalised with a K x K median filter (K %1).</source>
        <translation>Gravar também &quot;_smooth.tif&quot;, o resultado generalizado com um filtro de mediana de K x K (K %1).</translation>
    </message>
    <message>
        <source>Classify (and smooth) only this window of the raster: column and row of its top-left pixel, its width and height. The output is georeferenced to the window; windows put together give the whole raster&apos;s files.</source>
        <translation>Classificar (e suavizar) apenas esta janela do raster: coluna e linha de seu pixel superior esquerdo, sua largura e sua altura. A saída é georreferenciada à janela; as janelas juntas geram os arquivos do raster inteiro.</translation>
    </message>
    <message>
        <source>Save the training points as &quot;_train_points.shp&quot;.</source>
        <translation>Salvar os pontos de treinamento como &quot;_train_points.shp&quot;.</translation>
    </message>
    <message>
        <source>Estimate the accuracy by K-fold cross-validation grouped by training feature (%1; default %2; 0 for no estimate).</source>
        <translation>Estimar a exatidão por validação cruzada de K partições agrupada por feição de treinamento (%1; padrão %2; 0 para nenhuma estimativa).</translation>
    </message>
    <message>
        <source>Vector layer of presence the map is scored on, never trained on; repeatable.</source>
        <translation>Camada vetorial de presença com a qual o mapa é avaliado, nunca usada no treinamento; pode ser repetida.</translation>
    </message>
    <message>
        <source>Vector layer of absence the map is scored on, never trained on; repeatable.</source>
        <translation>Camada vetorial de ausência com a qual o mapa é avaliado, nunca usada no treinamento; pode ser repetida.</translation>
    </message>
    <message>
        <source>Vector layer with a class field the map of a --training run is scored on, never trained on; repeatable.</source>
        <translation>Camada vetorial com um campo de classe com a qual o mapa de uma execução --training é avaliado, nunca usada no treinamento; pode ser repetida.</translation>
    </message>
    <message>
        <source>The class field of the --validate layers (default: the --class-field).</source>
        <translation>O campo de classe das camadas --validate (padrão: o de --class-field).</translation>
    </message>
    <message>
        <source>Train on an equal number of samples of every class: as many as the smallest class has (at most --max-samples), an even random subset of the larger classes drawn with the run&apos;s seed (--seed, or its default).</source>
        <translation>Treinar com o mesmo número de amostras de cada classe: tantas quantas tem a menor classe (no máximo --max-samples), um subconjunto aleatório uniforme das classes maiores sorteado com a semente da execução (--seed, ou seu padrão).</translation>
    </message>
    <message>
        <source>Also write &quot;_probability.tif&quot;: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value).</source>
        <translation>Gravar também &quot;_probability.tif&quot;: em cada pixel, a porcentagem das árvores da floresta que votam por presença, ou de presença entre as amostras de treinamento na folha da árvore (0-100; 255 onde o mapa não tem valor).</translation>
    </message>
    <message>
        <source>Only train the model and save it at the output&apos;s name (NAME_tree.yaml or NAME_forest.yaml, with NAME_report.json), without classifying the raster; --model then applies it, for example to every tile of a large mosaic.</source>
        <translation>Apenas treinar o modelo e salvá-lo com o nome da saída (NAME_tree.yaml ou NAME_forest.yaml, com NAME_report.json), sem classificar o raster; depois --model o aplica, por exemplo a cada bloco de um mosaico grande.</translation>
    </message>
    <message>
        <source>No-data value for input bands that have none (such pixels are not sampled and get 255 in the map); &quot;none&quot; ignores the %1 setting.</source>
        <translation>Valor sem dados das bandas de entrada que não têm nenhum (esses pixels não são amostrados e recebem 255 no mapa); &quot;none&quot; ignora a configuração %1.</translation>
    </message>
    <message>
        <source>Most training samples per class (default %1, or the %2 setting); a class with more is trained on an even random subset, the same on every run. 0: no limit.</source>
        <translation>Máximo de amostras de treinamento por classe (padrão %1, ou a configuração %2); uma classe com mais é treinada com um subconjunto aleatório uniforme, o mesmo em todas as execuções. 0: sem limite.</translation>
    </message>
    <message>
        <source>Print no progress and no summary.</source>
        <translation>Não exibir o progresso nem o resumo.</translation>
    </message>
    <message>
        <source>Also print the run&apos;s diagnostic lines.</source>
        <translation>Exibir também as linhas de diagnóstico da execução.</translation>
    </message>
    <message>
        <source>Classifies rasters with a decision tree or a random forest trained on presence and absence layers, or on layers whose features hold their class in a field, and writes a one-band 8-bit GeoTIFF of the predictions.</source>
        <translation>Classifica rasters com uma árvore de decisão ou uma floresta aleatória treinada com camadas de presença e de ausência, ou com camadas cujas feições contêm sua classe em um campo, e grava um GeoTIFF de uma banda de 8 bits com as previsões.</translation>
    </message>
    <message>
        <source>--window takes four whole numbers: XOFF YOFF (%1 or more) XSIZE YSIZE (%2 or more).</source>
        <translation>--window recebe quatro números inteiros: XOFF YOFF (%1 ou mais) XSIZE YSIZE (%2 ou mais).</translation>
    </message>
    <message>
        <source>--training takes layers with a class field and %1 presence or absence layers: a run is trained from one kind. Leave out %1, or --training.</source>
        <translation>--training recebe camadas com um campo de classe e %1 camadas de presença ou de ausência: uma execução é treinada a partir de um só tipo. Retire %1, ou --training.</translation>
    </message>
    <message>
        <source>--training needs --class-field NAME, the field that holds each feature&apos;s class.</source>
        <translation>--training precisa de --class-field NAME, o campo que contém a classe de cada feição.</translation>
    </message>
    <message>
        <source>--no-discrete trains a regression tree, and a run from --training layers trains a classifier of their classes: leave out --no-discrete.</source>
        <translation>--no-discrete treina uma árvore de regressão, e uma execução a partir de camadas --training treina um classificador de suas classes: retire --no-discrete.</translation>
    </message>
    <message>
        <source>%1 scores a presence and absence run: score a run from --training layers with --validate PATH.</source>
        <translation>%1 avalia uma execução de presença e ausência: avalie uma execução a partir de camadas --training com --validate PATH.</translation>
    </message>
    <message>
        <source>--class-field names the class field of the --training layers: add --training PATH, or leave out --class-field.</source>
        <translation>--class-field nomeia o campo de classe das camadas --training: adicione --training PATH, ou retire --class-field.</translation>
    </message>
    <message>
        <source>--validate takes layers with a class field, which score a run from --training layers: score a presence and absence run with --validate-presence and --validate-absence.</source>
        <translation>--validate recebe camadas com um campo de classe, que avaliam uma execução a partir de camadas --training: avalie uma execução de presença e ausência com --validate-presence e --validate-absence.</translation>
    </message>
    <message>
        <source>--validate-class-field names the class field of the --validate layers: add --validate PATH, or leave out --validate-class-field.</source>
        <translation>--validate-class-field nomeia o campo de classe das camadas --validate: adicione --validate PATH, ou retire --validate-class-field.</translation>
    </message>
    <message>
        <source>%1 takes the name of a field.</source>
        <translation>%1 recebe o nome de um campo.</translation>
    </message>
    <message>
        <source>No raster given: use --raster PATH.</source>
        <translation>Nenhum raster informado: use --raster PATH.</translation>
    </message>
    <message>
        <source>No output file given: use --output PATH.</source>
        <translation>Nenhum arquivo de saída informado: use --output PATH.</translation>
    </message>
    <message>
        <source>--output %1 names a folder: give the output file&apos;s name, such as %2.</source>
        <translation>--output %1 nomeia uma pasta: informe o nome do arquivo de saída, como %2.</translation>
    </message>
    <message>
        <source>--train-only writes no classified raster: leave out %1.</source>
        <translation>--train-only não grava nenhum raster classificado: retire %1.</translation>
    </message>
    <message>
        <source>--model takes the path of a tree or forest file.</source>
        <translation>--model recebe o caminho de um arquivo de árvore ou de floresta.</translation>
    </message>
    <message>
        <source>%1 is for training a model, and --model applies a saved one: leave out %1.</source>
        <translation>%1 serve para treinar um modelo, e --model aplica um salvo: retire %1.</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified: use --presence PATH and --absence PATH.</source>
        <translation>As camadas de presença ou de ausência não foram informadas: use --presence PATH e --absence PATH.</translation>
    </message>
    <message>
        <source>Unknown algorithm &quot;%1&quot;: use dtree or rtrees.</source>
        <translation>Algoritmo desconhecido &quot;%1&quot;: use dtree ou rtrees.</translation>
    </message>
    <message>
        <source>--discrete and --no-discrete exclude each other.</source>
        <translation>--discrete e --no-discrete se excluem mutuamente.</translation>
    </message>
    <message>
        <source>%1 is a parameter of the random forest: add --algorithm rtrees, or leave out %1.</source>
        <translation>%1 é um parâmetro da floresta aleatória: adicione --algorithm rtrees, ou retire %1.</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>%1 recebe um número inteiro, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--window takes one --raster. Stack the rasters into one first (for example with gdalbuildvrt -separate).</source>
        <translation>--window recebe um único --raster. Empilhe antes os rasters em um só (por exemplo com gdalbuildvrt -separate).</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The no-data value &quot;%1&quot; is not a number: use --nodata V with a number, or --nodata none.</source>
        <translation>O valor sem dados &quot;%1&quot; não é um número: use --nodata V com um número, ou --nodata none.</translation>
    </message>
    <message>
        <source> with `--algorithm rtrees`</source>
        <translation> com `--algorithm rtrees`</translation>
    </message>
</context>
<context>
    <name>FoldSpinBox</name>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
</context>
<context>
    <name>LayerSelectorDialogBase</name>
    <message>
        <source>Select layers</source>
        <translation>Selecionar camadas</translation>
    </message>
    <message>
        <source>&lt;p&gt;The project&apos;s vector layers. Select the ones to sample for this side (Ctrl+click or Shift+click for several) and press OK; their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;As camadas vetoriais do projeto. Selecione as que serão amostradas para este lado (Ctrl+clique ou Shift+clique para várias) e pressione OK; seus arquivos são apenas lidos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot open %1 for writing: %2</source>
        <translation>Não é possível abrir %1 para gravação: %2</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>A gravação de %1 falhou: %2</translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation>O arquivo de modelo %1 não pode ser usado: %2</translation>
    </message>
    <message>
        <source>it is not a tree or forest file written by Arbolux.</source>
        <translation>não é um arquivo de árvore ou de floresta gravado pelo Arbolux.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>ele não existe.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>não é um arquivo.</translation>
    </message>
    <message>
        <source>its last line, which Arbolux writes to tell a complete file, is missing: the file is truncated, or it was not written by this version of Arbolux. Train the model again.</source>
        <translation>falta sua última linha, que o Arbolux grava para identificar um arquivo completo: o arquivo está truncado ou não foi gravado por esta versão do Arbolux. Treine o modelo novamente.</translation>
    </message>
    <message>
        <source>it was changed or damaged after Arbolux wrote it (its check line does not match its content). Train the model again.</source>
        <translation>ele foi alterado ou danificado depois que o Arbolux o gravou (sua linha de verificação não corresponde ao conteúdo). Treine o modelo novamente.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>ele não pode ser lido (%1).</translation>
    </message>
    <message>
        <source>it holds no trained model.</source>
        <translation>ele não contém nenhum modelo treinado.</translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Raster classification using decision tree</source>
        <translation>Classificação de rasters com árvore de decisão</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Vector layer %1 does not exist.</source>
        <translation>A camada vetorial %1 não existe.</translation>
    </message>
    <message>
        <source>%1 holds several layers (%2). Name the one to use: &quot;%1|layername=%3&quot;.</source>
        <translation>%1 contém várias camadas (%2). Indique a que deve ser usada: &quot;%1|layername=%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.</source>
        <translation>Não é possível abrir %1 como camada vetorial.</translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark presence or absence.</source>
        <translation>A camada %1 não tem geometria, portanto não pode marcar presença nem ausência.</translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation>%1 treinado em %2 s a partir de %3 amostras de presença e %4 de ausência.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation>%1 classificado em %2 s a partir de %3 amostras de presença e %4 de ausência.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s with the model %3.</source>
        <translation>%1 classificado em %2 s com o modelo %3.</translation>
    </message>
    <message>
        <source>%1 samples on pixels without data were left out.</source>
        <translation>%1 amostras em pixels sem dados foram descartadas.</translation>
    </message>
    <message>
        <source>%1 pixels have no data: 255 in the map, its no-data value.</source>
        <translation>%1 pixels não têm dados: 255 no mapa, seu valor sem dados.</translation>
    </message>
    <message>
        <source>Raster %1 does not exist.</source>
        <translation>O raster %1 não existe.</translation>
    </message>
    <message>
        <source>its classes (the node &quot;%1&quot;) do not go with its model.</source>
        <translation>suas classes (o nó &quot;%1&quot;) não correspondem ao seu modelo.</translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark where its classes are.</source>
        <translation>A camada %1 não tem geometria, portanto não pode marcar onde estão suas classes.</translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 samples of %4 classes.</source>
        <translation>%1 treinado em %2 s a partir de %3 amostras de %4 classes.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 samples of %4 classes.</source>
        <translation>%1 classificado em %2 s a partir de %3 amostras de %4 classes.</translation>
    </message>
    <message>
        <source>it does not hold a model as Arbolux writes it (%1): it was changed after Arbolux wrote it. Train the model again.</source>
        <translation>ele não contém um modelo como o Arbolux o grava (%1): foi alterado depois que o Arbolux o gravou. Treine o modelo novamente.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds the unknown entry &quot;%2&quot;</source>
        <translation>%1 contém a entrada desconhecida &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>&quot;%1&quot; está ausente</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number</source>
        <translation>&quot;%1&quot; não é um número finito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not list %2 values</source>
        <translation>&quot;%1&quot; não lista %2 valores</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; contém um valor que não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not a finite number</source>
        <translation>&quot;%1&quot; contém um valor que não é um número finito</translation>
    </message>
    <message>
        <source>the model is not a map of entries</source>
        <translation>o modelo não é um mapa de entradas</translation>
    </message>
    <message>
        <source>the model</source>
        <translation>o modelo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a map of entries</source>
        <translation>&quot;%1&quot; não é um mapa de entradas</translation>
    </message>
    <message>
        <source>the tree</source>
        <translation>a árvore</translation>
    </message>
    <message>
        <source>&quot;trees&quot; does not list the %1 trees of &quot;ntrees&quot;</source>
        <translation>&quot;trees&quot; não lista as %1 árvores de &quot;ntrees&quot;</translation>
    </message>
    <message>
        <source>tree %1</source>
        <translation>árvore %1</translation>
    </message>
    <message>
        <source>%1 is not a map of entries</source>
        <translation>%1 não é um mapa de entradas</translation>
    </message>
    <message>
        <source>the response&apos;s type in &quot;var_type&quot; does not go with &quot;is_classifier&quot;</source>
        <translation>o tipo da resposta em &quot;var_type&quot; não é compatível com &quot;is_classifier&quot;</translation>
    </message>
    <message>
        <source>&quot;var_idx&quot; does not list the bands in order</source>
        <translation>&quot;var_idx&quot; não lista as bandas em ordem</translation>
    </message>
    <message>
        <source>a regression has &quot;class_labels&quot;</source>
        <translation>uma regressão tem &quot;class_labels&quot;</translation>
    </message>
    <message>
        <source>&quot;class_labels&quot; does not list the classifier&apos;s classes</source>
        <translation>&quot;class_labels&quot; não lista as classes do classificador</translation>
    </message>
    <message>
        <source>&quot;class_labels&quot; do not ascend</source>
        <translation>&quot;class_labels&quot; não estão em ordem crescente</translation>
    </message>
    <message>
        <source>&quot;cat_ofs&quot; is missing</source>
        <translation>&quot;cat_ofs&quot; está ausente</translation>
    </message>
    <message>
        <source>&quot;cat_ofs&quot; gives band %1 categories that do not go with its type</source>
        <translation>&quot;cat_ofs&quot; atribui à banda %1 categorias incompatíveis com seu tipo</translation>
    </message>
    <message>
        <source>the categories of band %1 in &quot;cat_map&quot; do not ascend</source>
        <translation>as categorias da banda %1 em &quot;cat_map&quot; não estão em ordem crescente</translation>
    </message>
    <message>
        <source>%1 has no node list</source>
        <translation>%1 não tem lista de nós</translation>
    </message>
    <message>
        <source>node %1 of %2</source>
        <translation>nó %1 de %2</translation>
    </message>
    <message>
        <source>it comes after the tree&apos;s last leaf</source>
        <translation>ele vem depois da última folha da árvore</translation>
    </message>
    <message>
        <source>its depth is %1 where its place in the list gives %2</source>
        <translation>sua profundidade é %1, enquanto sua posição na lista indica %2</translation>
    </message>
    <message>
        <source>it splits deeper than %1 levels</source>
        <translation>ele se divide em mais de %1 níveis de profundidade</translation>
    </message>
    <message>
        <source>%1 ends before every split has its two children (the list is cut short)</source>
        <translation>%1 termina antes que cada divisão tenha seus dois filhos (a lista está truncada)</translation>
    </message>
    <message>
        <source>it is not a map of entries</source>
        <translation>ele não é um mapa de entradas</translation>
    </message>
    <message>
        <source>it</source>
        <translation>ele</translation>
    </message>
    <message>
        <source>its value is not the label of its class</source>
        <translation>seu valor não é o rótulo de sua classe</translation>
    </message>
    <message>
        <source>it does not hold one split</source>
        <translation>ele não contém uma divisão</translation>
    </message>
    <message>
        <source>its split is not a map of entries</source>
        <translation>sua divisão não é um mapa de entradas</translation>
    </message>
    <message>
        <source>its split</source>
        <translation>sua divisão</translation>
    </message>
    <message>
        <source>its split does not hold one of &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>sua divisão não contém um de &quot;%1&quot; e &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not list categories of band %2</source>
        <translation>&quot;%1&quot; não lista as categorias da banda %2</translation>
    </message>
    <message>
        <source>The layer file</source>
        <translation>O arquivo da camada</translation>
    </message>
    <message>
        <source>arbolux-classify: The report could not be written to standard output: %1. It is in %2.</source>
        <translation>arbolux-classify: Não foi possível gravar o relatório na saída padrão: %1. Ele está em %2.</translation>
    </message>
    <message>
        <source>The raster</source>
        <translation>O raster</translation>
    </message>
</context>
<context>
    <name>RasterStyle</name>
    <message>
        <source>absence</source>
        <translation>ausência</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>presença</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>classified %1 in %2 s</source>
        <translation>%1 classificado em %2 s</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Shows the accuracy report of the run</source>
        <translation>Mostra o relatório de exatidão da execução</translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation>Relatório de exatidão do Arbolux</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir o relatório</translation>
    </message>
</context>
<context>
    <name>RunOptions</name>
    <message>
        <source>%1 must be a whole number of %2%3 or more.</source>
        <translation>%1 deve ser um número inteiro igual ou maior que %2%3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 deve ser um número inteiro de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must be an odd number from %2 to %3.</source>
        <translation>%1 deve ser um número ímpar de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4.</source>
        <translation>%1 deve ser 0%2 ou de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 deve ser um número.</translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4. %5</source>
        <translation>O valor %1 para %2 está fora do intervalo: use de %3 a %4. %5</translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4.</source>
        <translation>O valor %1 para %2 está fora do intervalo: use de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4; %5 was given.</source>
        <translation>%1 deve ser 0%2 ou de %3 a %4; foi informado %5.</translation>
    </message>
    <message>
        <source>tree: maximum depth</source>
        <translation>árvore: profundidade máxima</translation>
    </message>
    <message>
        <source>the decision tree&apos;s maximum depth</source>
        <translation>a profundidade máxima da árvore de decisão</translation>
    </message>
    <message>
        <source>tree: minimum samples per node (fewer are not split)</source>
        <translation>árvore: mínimo de amostras por nó (nós com menos não são divididos)</translation>
    </message>
    <message>
        <source>the decision tree&apos;s minimum samples per node</source>
        <translation>o mínimo de amostras por nó da árvore de decisão</translation>
    </message>
    <message>
        <source>forest: number of trees</source>
        <translation>floresta: número de árvores</translation>
    </message>
    <message>
        <source>the random forest&apos;s number of trees</source>
        <translation>o número de árvores da floresta aleatória</translation>
    </message>
    <message>
        <source>forest: maximum depth</source>
        <translation>floresta: profundidade máxima</translation>
    </message>
    <message>
        <source>the random forest&apos;s maximum depth</source>
        <translation>a profundidade máxima da floresta aleatória</translation>
    </message>
    <message>
        <source>forest: minimum samples per node</source>
        <translation>floresta: mínimo de amostras por nó</translation>
    </message>
    <message>
        <source>the random forest&apos;s minimum samples per node</source>
        <translation>o mínimo de amostras por nó da floresta aleatória</translation>
    </message>
    <message>
        <source>forest: bands tried per split (0: square root of the band count)</source>
        <translation>floresta: bandas testadas por divisão (0: raiz quadrada do número de bandas)</translation>
    </message>
    <message>
        <source>the random forest&apos;s variables per split</source>
        <translation>as variáveis por divisão da floresta aleatória</translation>
    </message>
    <message>
        <source>0 tries the square root of the band count.</source>
        <translation>0 testa a raiz quadrada do número de bandas.</translation>
    </message>
    <message>
        <source>at most the band count</source>
        <translation>no máximo o número de bandas</translation>
    </message>
    <message>
        <source>forest: seed of the random draws</source>
        <translation>floresta: semente dos sorteios</translation>
    </message>
    <message>
        <source>the random forest&apos;s seed</source>
        <translation>a semente da floresta aleatória</translation>
    </message>
    <message>
        <source>generalisation: kernel size of the median filter</source>
        <translation>generalização: tamanho do kernel do filtro de mediana</translation>
    </message>
    <message>
        <source>the kernel size</source>
        <translation>o tamanho do kernel</translation>
    </message>
    <message>
        <source>accuracy estimate: cross-validation folds</source>
        <translation>estimativa de exatidão: partições da validação cruzada</translation>
    </message>
    <message>
        <source>the number of validation folds</source>
        <translation>o número de partições de validação</translation>
    </message>
    <message>
        <source>no accuracy estimate</source>
        <translation>sem estimativa de exatidão</translation>
    </message>
    <message>
        <source>training: most samples per class (more are thinned to an even random subset)</source>
        <translation>treinamento: máximo de amostras por classe (o excedente é reduzido a um subconjunto aleatório uniforme)</translation>
    </message>
    <message>
        <source>the most samples per class</source>
        <translation>o máximo de amostras por classe</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>no-data value of input bands that have none</source>
        <translation>valor sem dados das bandas de entrada que não têm nenhum</translation>
    </message>
    <message>
        <source>the no-data value</source>
        <translation>o valor sem dados</translation>
    </message>
    <message>
        <source>none: the whole raster</source>
        <translation>nenhuma: o raster inteiro</translation>
    </message>
    <message>
        <source>window: column of its top-left pixel</source>
        <translation>janela: coluna de seu pixel superior esquerdo</translation>
    </message>
    <message>
        <source>the window&apos;s column</source>
        <translation>a coluna da janela</translation>
    </message>
    <message>
        <source>inside the raster</source>
        <translation>dentro do raster</translation>
    </message>
    <message>
        <source>window: row of its top-left pixel</source>
        <translation>janela: linha de seu pixel superior esquerdo</translation>
    </message>
    <message>
        <source>the window&apos;s row</source>
        <translation>a linha da janela</translation>
    </message>
    <message>
        <source>window: width in pixels</source>
        <translation>janela: largura em pixels</translation>
    </message>
    <message>
        <source>the window&apos;s width</source>
        <translation>a largura da janela</translation>
    </message>
    <message>
        <source>window: height in pixels</source>
        <translation>janela: altura em pixels</translation>
    </message>
    <message>
        <source>the window&apos;s height</source>
        <translation>a altura da janela</translation>
    </message>
</context>
<context>
    <name>SmoothAlgorithm</name>
    <message>
        <source>Classified raster</source>
        <translation>Raster classificado</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Tamanho do kernel</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Raster generalizado</translation>
    </message>
    <message>
        <source>The generalised raster %1 would overwrite the classified raster it is made from. Choose another output file.</source>
        <translation>O raster generalizado %1 sobrescreveria o raster classificado do qual é feito. Escolha outro arquivo de saída.</translation>
    </message>
    <message>
        <source>Cannot create the generalised raster %1: %2</source>
        <translation>Não é possível criar o raster generalizado %1: %2</translation>
    </message>
    <message>
        <source>The generalisation was cancelled. No file was written.</source>
        <translation>A generalização foi cancelada. Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>The classified raster to generalise; its band 1 is read as 8-bit values.</source>
        <translation>O raster classificado a generalizar; sua banda 1 é lida como valores de 8 bits.</translation>
    </message>
    <message>
        <source>The width in pixels of the median filter of the generalisation.</source>
        <translation>A largura em pixels do filtro de mediana da generalização.</translation>
    </message>
    <message>
        <source>The generalised one-band 8-bit GeoTIFF, on the grid of the classified raster.</source>
        <translation>O GeoTIFF generalizado de uma banda de 8 bits, na grade do raster classificado.</translation>
    </message>
    <message>
        <source>Generalise classification</source>
        <translation>Generalizar classificação</translation>
    </message>
    <message>
        <source>generalize,generalise,median,majority,smooth,filter,classification,land cover</source>
        <translation>generalizar,generalização,mediana,maioria,suavizar,filtro,classificação,cobertura do solo</translation>
    </message>
    <message>
        <source>Removes isolated pixels from a classified raster. A presence and absence map (no colour table) has every pixel replaced by the median of the k x k pixels around it; a map of classes (a colour table, such as the map of an Arbolux run from layers with a class field) by the class most frequent among them, a tie keeping the pixel&apos;s own class if it is among the most frequent, else the lowest code, and it keeps its colours and class names and gets a QGIS style file (.qml) beside it. Edges are repeated; pixels without data stay so and are not counted. Band 1 is read as 8-bit values; the result is a one-band 8-bit GeoTIFF on the same grid, the file an Arbolux run writes as NAME_smooth.tif.</source>
        <translation>Remove pixels isolados de um raster classificado. Em um mapa de presença e ausência (sem tabela de cores), cada pixel é substituído pela mediana dos k x k pixels ao seu redor; em um mapa de classes (com tabela de cores, como o mapa de uma execução do Arbolux a partir de camadas com um campo de classe), pela classe mais frequente entre eles, sendo que, em caso de empate, o pixel mantém sua própria classe se ela estiver entre as mais frequentes, senão recebe o código mais baixo; o mapa mantém suas cores e nomes de classe e recebe ao lado um arquivo de estilo do QGIS (.qml). As bordas são repetidas; pixels sem dados continuam sem dados e não são contados. A banda 1 é lida como valores de 8 bits; o resultado é um GeoTIFF de uma banda de 8 bits na mesma grade, o arquivo que uma execução do Arbolux grava como NAME_smooth.tif.</translation>
    </message>
    <message>
        <source>Cannot write the style file %1: %2</source>
        <translation>Não é possível gravar o arquivo de estilo %1: %2</translation>
    </message>
</context>
</TS>
