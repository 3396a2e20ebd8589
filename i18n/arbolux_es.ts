<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Arbolux</source>
        <translation>Acerca de Arbolux</translation>
    </message>
    <message>
        <source>Arbolux %1</source>
        <translation>Arbolux %1</translation>
    </message>
    <message>
        <source>Arbolux classifies raster imagery into where a class is present and where it is absent. You choose one or more rasters, vector layers whose points, lines or polygons mark where the class is present and where it is absent, and an output GeoTIFF. Arbolux samples every band under those features, trains an OpenCV decision tree or random forest on the samples and writes a one-band 8-bit GeoTIFF on the input&apos;s grid: 1 where it predicts the class, 0 elsewhere. It can keep the training points, median-filter the result and add it to the map. The same classification runs without QGIS as the command arbolux-classify.</source>
        <translation>Arbolux clasifica imágenes ráster según dónde está presente una clase y dónde está ausente. Elija uno o varios ráster, capas vectoriales cuyos puntos, líneas o polígonos marcan dónde está presente la clase y dónde está ausente, y un GeoTIFF de salida. Arbolux muestrea cada banda bajo esos objetos espaciales, entrena con las muestras un árbol de decisión o un bosque aleatorio de OpenCV y escribe un GeoTIFF de una banda de 8 bits en la malla de la entrada: 1 donde predice la clase, 0 en el resto. Puede conservar los puntos de entrenamiento, aplicar un filtro de mediana al resultado y añadirlo al mapa. La misma clasificación se ejecuta sin QGIS con la orden arbolux-classify.</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 2 or later.</source>
        <translation>Licencia: Licencia Pública General de GNU, versión 2 o posterior.</translation>
    </message>
    <message>
        <source>Built with QGIS %1, Qt %2, GDAL %3 and OpenCV %4.</source>
        <translation>Compilado con QGIS %1, Qt %2, GDAL %3 y OpenCV %4.</translation>
    </message>
    <message>
        <source>Read me: %1</source>
        <translation>Léame: %1</translation>
    </message>
</context>
<context>
    <name>ApplyModelAlgorithm</name>
    <message>
        <source>Apply saved model</source>
        <translation>Aplicar un modelo guardado</translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,model,apply,saved</source>
        <translation>clasificación,árbol de decisión,bosque aleatorio,modelo,aplicar,guardado</translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml)</source>
        <translation>Modelos de Arbolux (*_tree.yaml *_forest.yaml);;Archivos YAML (*.yaml *.yml)</translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation>Ráster clasificado</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Ráster generalizado</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilidad de presencia</translation>
    </message>
    <message>
        <source>No saved model was given: choose a NAME_tree.yaml or NAME_forest.yaml an earlier run saved.</source>
        <translation>No se indicó ningún modelo guardado: elija un NAME_tree.yaml o NAME_forest.yaml que haya guardado una ejecución anterior.</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Ráster</translation>
    </message>
    <message>
        <source>The rasters to classify, stacked band by band in the order given; they must have the bands, in the same order, of the raster the model was trained on.</source>
        <translation>Los ráster que se van a clasificar, apilados banda a banda en el orden indicado; deben tener las bandas, en el mismo orden, del ráster con el que se entrenó el modelo.</translation>
    </message>
    <message>
        <source>Saved model</source>
        <translation>Modelo guardado</translation>
    </message>
    <message>
        <source>A NAME_tree.yaml or NAME_forest.yaml an earlier Arbolux run saved.</source>
        <translation>Un NAME_tree.yaml o NAME_forest.yaml que guardó una ejecución anterior de Arbolux.</translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation>Generalizar el resultado</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Tamaño del núcleo</translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif, the presence probability of a saved forest: per pixel the percentage of its trees voting presence (0-100; 255 where the map has no value).</source>
        <translation>Escribe además NAME_probability.tif, la probabilidad de presencia de un bosque guardado: en cada píxel, el porcentaje de sus árboles que votan presencia (0-100; 255 donde el mapa no tiene valor).</translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation>El GeoTIFF de una banda de 8 bits con las predicciones; los demás archivos se escriben a su lado con su nombre base.</translation>
    </message>
    <message>
        <source>Classifies rasters with a tree or forest file an earlier Arbolux run saved (NAME_tree.yaml or NAME_forest.yaml), without training, into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first; they must have the bands, in the same order, of the raster the model was trained on. The same model on the same raster gives, byte for byte, the map of the run that trained it. A model trained from layers with a class field keeps its classes: the map holds their codes with their colours and names, NAME.qml beside it gives QGIS the same look, the generalisation is a majority filter and the probability has one band per class.

No model file is written; the NAME_tree.yaml and NAME_forest.yaml an earlier run left beside the output are removed, but the model applied. A model file Arbolux did not write, one cut short or changed, or one of another band count is refused with the reason, and nothing is written.</source>
        <translation>Clasifica ráster con un archivo de árbol o de bosque que guardó una ejecución anterior de Arbolux (NAME_tree.yaml o NAME_forest.yaml), sin entrenar, en un GeoTIFF de una banda de 8 bits con la malla de la entrada. Si hay varios ráster, primero se apilan banda a banda; deben tener las bandas, en el mismo orden, del ráster con el que se entrenó el modelo. El mismo modelo sobre el mismo ráster da, byte a byte, el mapa de la ejecución que lo entrenó. Un modelo entrenado con capas con un campo de clase conserva sus clases: el mapa contiene sus códigos con sus colores y nombres, NAME.qml a su lado le da en QGIS el mismo aspecto, la generalización es un filtro de mayoría y la probabilidad tiene una banda por clase.

No se escribe ningún archivo de modelo; se eliminan los NAME_tree.yaml y NAME_forest.yaml que una ejecución anterior dejó junto a la salida, salvo el modelo aplicado. Un archivo de modelo que Arbolux no escribió, uno truncado o modificado, o uno de otro número de bandas se rechaza indicando el motivo, y no se escribe nada.</translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below.</source>
        <translation>Escribe además NAME_smooth.tif, el resultado filtrado por la mediana (en un mapa de clases: por la mayoría) con el tamaño de núcleo indicado abajo.</translation>
    </message>
    <message>
        <source>The width in pixels of the median (or majority) filter of the generalisation.</source>
        <translation>El ancho en píxeles del filtro de mediana (o de mayoría) de la generalización.</translation>
    </message>
    <message>
        <source>Map style (NAME.qml)</source>
        <translation>Estilo del mapa (NAME.qml)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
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
        <translation>  exactitud global %1, kappa %2</translation>
    </message>
    <message>
        <source>  %1: precision %2, recall %3, F1 %4</source>
        <translation>  %1: precisión %2, exhaustividad %3, F1 %4</translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted absence / presence): absence %1; presence %2</source>
        <translation>  matriz de confusión (filas: referencia; columnas: ausencia / presencia predichas): ausencia %1; presencia %2</translation>
    </message>
    <message>
        <source>%1: %2 from %3 features</source>
        <translation>%1: %2 de %3 objetos espaciales</translation>
    </message>
    <message>
        <source>%1 (%2 features)</source>
        <translation>%1 (%2 objetos espaciales)</translation>
    </message>
    <message>
        <source>grouped by training feature</source>
        <translation>agrupadas por objeto de entrenamiento</translation>
    </message>
    <message>
        <source>grouped by training feature; %1 grouped by %2 x %2 pixel blocks instead, having fewer features than folds</source>
        <translation>agrupadas por objeto de entrenamiento; %1 agrupada en bloques de %2 x %2 píxeles en su lugar, por tener menos objetos que pliegues</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Cross-validation, %1 folds %2%3:</source>
        <translation>Validación cruzada, %1 pliegues %2%3:</translation>
    </message>
    <message>
        <source>; each fold&apos;s model trained on an even subset of %1 of its samples</source>
        <translation>; el modelo de cada pliegue se entrenó con un subconjunto uniforme de %1 de sus muestras</translation>
    </message>
    <message>
        <source>Validation layers, %1 presence and %2 absence samples (%3 of them also training pixels):</source>
        <translation>Capas de validación, %1 muestras de presencia y %2 de ausencia (%3 de ellas también píxeles de entrenamiento):</translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2</source>
        <translation>Ajuste al entrenamiento: exactitud global %1, kappa %2</translation>
    </message>
    <message>
        <source>Training samples: %1 presence (%2), %3 absence (%4)</source>
        <translation>Muestras de entrenamiento: %1 de presencia (%2), %3 de ausencia (%4)</translation>
    </message>
    <message>
        <source>random forest</source>
        <translation>bosque aleatorio</translation>
    </message>
    <message>
        <source>decision tree</source>
        <translation>árbol de decisión</translation>
    </message>
    <message>
        <source>Model: %1 (%2); bands: %3</source>
        <translation>Modelo: %1 (%2); bandas: %3</translation>
    </message>
    <message>
        <source>Forest: %1 trees, out-of-bag error %2; variable importance: %3</source>
        <translation>Bosque: %1 árboles, error fuera de la bolsa (OOB) %2; importancia de las variables: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>cross-validated accuracy %1, kappa %2</source>
        <translation>exactitud por validación cruzada %1, kappa %2</translation>
    </message>
    <message>
        <source>validation accuracy %1, kappa %2</source>
        <translation>exactitud de validación %1, kappa %2</translation>
    </message>
    <message>
        <source>training accuracy %1 (no independent estimate)</source>
        <translation>exactitud de entrenamiento %1 (sin estimación independiente)</translation>
    </message>
    <message>
        <source>1 warning</source>
        <translation>1 advertencia</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 advertencias</translation>
    </message>
    <message>
        <source>The model of validation fold %1 could not classify its samples.</source>
        <translation>El modelo del pliegue de validación %1 no pudo clasificar sus muestras.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>OpenCV could not train or apply the model: %1</source>
        <translation>OpenCV no pudo entrenar o aplicar el modelo: %1</translation>
    </message>
    <message>
        <source>There is not enough memory for this classification. Use fewer or smaller training layers, or a smaller raster.</source>
        <translation>No hay memoria suficiente para esta clasificación. Use menos capas de entrenamiento o más pequeñas, o un ráster más pequeño.</translation>
    </message>
    <message>
        <source>The classification failed: %1</source>
        <translation>La clasificación falló: %1</translation>
    </message>
    <message>
        <source>The classification failed with an unknown error.</source>
        <translation>La clasificación falló con un error desconocido.</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>el inicio</translation>
    </message>
    <message>
        <source>stacking the rasters</source>
        <translation>el apilado de los ráster</translation>
    </message>
    <message>
        <source>collecting the training data</source>
        <translation>la recogida de los datos de entrenamiento</translation>
    </message>
    <message>
        <source>training the model</source>
        <translation>el entrenamiento del modelo</translation>
    </message>
    <message>
        <source>classifying the raster</source>
        <translation>la clasificación del ráster</translation>
    </message>
    <message>
        <source>generalising the result</source>
        <translation>la generalización del resultado</translation>
    </message>
    <message>
        <source>saving the files</source>
        <translation>el guardado de los archivos</translation>
    </message>
    <message>
        <source>The raster holds band values that are not whole numbers, which cannot be used as discrete class labels. Uncheck &quot;Output values are discrete class labels&quot; and run again.</source>
        <translation>El ráster contiene valores de banda que no son números enteros, que no se pueden usar como etiquetas de clase discretas. Desmarque «Los valores de salida son etiquetas de clase discretas» y ejecute de nuevo.</translation>
    </message>
    <message>
        <source>Reading rows %1 to %2 of the input raster failed. Check that the file is complete and readable.
Error: %3</source>
        <translation>Falló la lectura de las filas %1 a %2 del ráster de entrada. Compruebe que el archivo está completo y se puede leer.
Error: %3</translation>
    </message>
    <message>
        <source>Writing the output raster failed at row %1. Check the free space of its folder.
Error: %2</source>
        <translation>Falló la escritura del ráster de salida en la fila %1. Compruebe el espacio libre de su carpeta.
Error: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be started (%2). Check that GDAL&apos;s command-line utilities are installed and on the search path.</source>
        <translation>No se pudo iniciar «%1» (%2). Compruebe que las utilidades de línea de órdenes de GDAL están instaladas y en la ruta de búsqueda.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not finish (%2).</source>
        <translation>«%1» no terminó (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; crashed.</source>
        <translation>«%1» se bloqueó.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exited with code %2.</source>
        <translation>«%1» terminó con el código %2.</translation>
    </message>
    <message>
        <source>%1 x %2 pixels from %3, %4 to %5, %6</source>
        <translation>%1 x %2 píxeles de %3, %4 a %5, %6</translation>
    </message>
    <message>
        <source>their CRSs differ (%1 and %2)</source>
        <translation>sus SRC difieren (%1 y %2)</translation>
    </message>
    <message>
        <source>their pixel sizes differ (%1 x %2 and %3 x %4)</source>
        <translation>sus tamaños de píxel difieren (%1 x %2 y %3 x %4)</translation>
    </message>
    <message>
        <source>their extents differ (%1, and %2)</source>
        <translation>sus extensiones difieren (%1, y %2)</translation>
    </message>
    <message>
        <source>Cannot give the stacked raster %1 its bands&apos; no-data values: %2</source>
        <translation>No se pueden asignar al ráster apilado %1 los valores sin datos de sus bandas: %2</translation>
    </message>
    <message>
        <source>There is no raster to merge.</source>
        <translation>No hay ningún ráster que combinar.</translation>
    </message>
    <message>
        <source>The working directory %1 does not exist.</source>
        <translation>El directorio de trabajo %1 no existe.</translation>
    </message>
    <message>
        <source>Cannot open raster %1 (%2): %3</source>
        <translation>No se puede abrir el ráster %1 (%2): %3</translation>
    </message>
    <message>
        <source>Cannot stack %1 (%2) and %3 (%4): %5. Bring them onto one grid first (for example with gdalwarp), then run again.</source>
        <translation>No se pueden apilar %1 (%2) y %3 (%4): %5. Llévelos primero a una misma malla (por ejemplo con gdalwarp) y ejecute de nuevo.</translation>
    </message>
    <message>
        <source>Cannot extract band %1 of raster %2 (%3): %4</source>
        <translation>No se puede extraer la banda %1 del ráster %2 (%3): %4</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: the old file %1 cannot be removed.</source>
        <translation>No se pueden combinar las bandas en un ráster: no se puede eliminar el archivo anterior %1.</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: %1</source>
        <translation>No se pueden combinar las bandas en un ráster: %1</translation>
    </message>
    <message>
        <source>Cannot merge the bands into one raster: &quot;%1&quot; finished without writing %2.</source>
        <translation>No se pueden combinar las bandas en un ráster: «%1» terminó sin escribir %2.</translation>
    </message>
    <message>
        <source>GDAL&apos;s GTiff driver is not available. Check the GDAL installation.</source>
        <translation>El controlador GTiff de GDAL no está disponible. Compruebe la instalación de GDAL.</translation>
    </message>
    <message>
        <source>Cannot open raster %1: %2</source>
        <translation>No se puede abrir el ráster %1: %2</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>The kernel size %1 cannot be used; choose an odd size from 1 to %2.</source>
        <translation>No se puede usar el tamaño de núcleo %1; elija un tamaño impar de 1 a %2.</translation>
    </message>
    <message>
        <source>Cannot read the classified raster %1: %2</source>
        <translation>No se puede leer el ráster clasificado %1: %2</translation>
    </message>
    <message>
        <source>The classified raster %1 has no band.</source>
        <translation>El ráster clasificado %1 no tiene ninguna banda.</translation>
    </message>
    <message>
        <source>The classified raster %1 is %2 x %3 pixels, but the grid it should have is %4 x %5 pixels.</source>
        <translation>El ráster clasificado %1 tiene %2 x %3 píxeles, pero la malla que debería tener es de %4 x %5 píxeles.</translation>
    </message>
    <message>
        <source>The window %1 does not fit the classified raster %2 (%3 x %4 pixels) or its grid (%5 x %6 pixels).</source>
        <translation>La ventana %1 no cabe en el ráster clasificado %2 (%3 x %4 píxeles) ni en su malla (%5 x %6 píxeles).</translation>
    </message>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation>No se puede crear el ráster suavizado %1: %2</translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: %2</source>
        <translation>No se puede suavizar el ráster clasificado %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the smoothed raster %1: %2</source>
        <translation>No se puede escribir el ráster suavizado %1: %2</translation>
    </message>
    <message>
        <source>Cannot smooth the classified raster %1: not enough memory.</source>
        <translation>No se puede suavizar el ráster clasificado %1: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>The window %1 holds no pixel.</source>
        <translation>La ventana %1 no contiene ningún píxel.</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>capa %1</translation>
    </message>
    <message>
        <source>presence %1 and absence %2: %3</source>
        <translation>presencia %1 y ausencia %2: %3</translation>
    </message>
    <message>
        <source>%1 pixels hold both presence and absence samples (%2), so the model is trained on contradicting labels there. Check where these layers overlap.</source>
        <translation>%1 píxeles contienen muestras de presencia y de ausencia a la vez (%2), de modo que allí el modelo se entrena con etiquetas contradictorias. Compruebe dónde se solapan estas capas.</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>presencia</translation>
    </message>
    <message>
        <source>absence</source>
        <translation>ausencia</translation>
    </message>
    <message>
        <source>Only %1 %2 samples were collected (fewer than %3): the model and its accuracy figures are unreliable. Add %2 features.</source>
        <translation>Solo se recogieron %1 muestras de %2 (menos de %3): el modelo y sus cifras de exactitud no son fiables. Añada objetos espaciales de %2.</translation>
    </message>
    <message>
        <source>The accuracy estimate asks for %1 validation folds, but only %2 training samples were collected: each fold needs at least one sample. Choose at most %2 folds, or 0 to skip the estimate.</source>
        <translation>La estimación de la exactitud pide %1 pliegues de validación, pero solo se recogieron %2 muestras de entrenamiento: cada pliegue necesita al menos una muestra. Elija como mucho %2 pliegues, o 0 para omitir la estimación.</translation>
    </message>
    <message>
        <source>The validation layers gave no sample inside the raster, so the report has no validation part. Check that they overlap the raster and hold features.</source>
        <translation>Las capas de validación no dieron ninguna muestra dentro del ráster, por lo que el informe no tiene parte de validación. Compruebe que se solapan con el ráster y contienen objetos espaciales.</translation>
    </message>
    <message>
        <source>The validation layers gave only %1 samples (%2) and no %3 sample inside the raster, so the map cannot be scored on them and the report has no validation part. Give presence and absence validation layers that overlap the raster.</source>
        <translation>Las capas de validación dieron solo %1 muestras (%2) y ninguna muestra de %3 dentro del ráster, por lo que el mapa no se puede evaluar con ellas y el informe no tiene parte de validación. Indique capas de validación de presencia y de ausencia que se solapen con el ráster.</translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on pixels that are also training samples, which flatters the validation scores. Use validation features apart from the training features.</source>
        <translation>%1 de las %2 muestras de validación están en píxeles que también son muestras de entrenamiento, lo que infla las cifras de validación. Use objetos de validación separados de los de entrenamiento.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all %1 samples lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on %1. Add %1 features, or give validation layers.</source>
        <translation>Sin estimación de la exactitud por validación cruzada: todas las muestras de %1 están en un solo objeto y un solo bloque de %2 x %2 píxeles, así que ningún pliegue puede apartarlas y seguir entrenando con %1. Añada objetos de %1 o indique capas de validación.</translation>
    </message>
    <message>
        <source>The validation samples hold band values that are not whole numbers, which the model cannot classify with discrete class labels; the report has no validation part.</source>
        <translation>Las muestras de validación contienen valores de banda que no son números enteros, que el modelo no puede clasificar con etiquetas de clase discretas; el informe no tiene parte de validación.</translation>
    </message>
    <message>
        <source>The %1 overall accuracy (%2) is much below the accuracy on the training samples (%3): the model may be over-fitted to its training features, and the map is likely less accurate than its fit suggests. Add training features that cover the variety of the scene, or lower the maximum depth.</source>
        <translation>La exactitud global %1 (%2) está muy por debajo de la exactitud sobre las muestras de entrenamiento (%3): el modelo puede estar sobreajustado a sus objetos de entrenamiento y el mapa es probablemente menos exacto de lo que sugiere su ajuste. Añada objetos de entrenamiento que cubran la variedad de la escena, o reduzca la profundidad máxima.</translation>
    </message>
    <message>
        <source>cross-validated</source>
        <translation>de la validación cruzada</translation>
    </message>
    <message>
        <source>validation layers&apos;</source>
        <translation>de las capas de validación</translation>
    </message>
    <message>
        <source>The trained model cannot classify its own training samples. Try the other algorithm.</source>
        <translation>El modelo entrenado no puede clasificar sus propias muestras de entrenamiento. Pruebe con el otro algoritmo.</translation>
    </message>
    <message>
        <source> on %1</source>
        <translation> en %1</translation>
    </message>
    <message>
        <source>Another Arbolux run (process %1, %2%3) is writing the files of this output (its lock is %4). Wait until it has finished, or choose another output file.</source>
        <translation>Otra ejecución de Arbolux (proceso %1, %2%3) está escribiendo los archivos de esta salida (su bloqueo es %4). Espere a que termine o elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>unknown program</source>
        <translation>programa desconocido</translation>
    </message>
    <message>
        <source>The lock file %1 of this output is held by another run, or is not a lock. Wait until the other run has finished, or remove the file if no Arbolux run is writing there.</source>
        <translation>El archivo de bloqueo %1 de esta salida lo tiene otra ejecución, o no es un bloqueo. Espere a que termine la otra ejecución, o elimine el archivo si ninguna ejecución de Arbolux está escribiendo allí.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be created there.</source>
        <translation>No se puede crear allí el archivo de bloqueo %1.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>it is a folder.</source>
        <translation>es una carpeta.</translation>
    </message>
    <message>
        <source>The output raster %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation>No se puede crear el ráster de salida %1. Elija una carpeta en la que pueda escribir y un nombre de archivo válido.
Error: %2</translation>
    </message>
    <message>
        <source>The model file %1 was trained on a raster of %2 bands, and %3 has %4. Apply it to rasters with the same bands, in the same order, as the one it was trained on.</source>
        <translation>El archivo de modelo %1 se entrenó con un ráster de %2 bandas, y %3 tiene %4. Aplíquelo a ráster con las mismas bandas, en el mismo orden, que aquel con el que se entrenó.</translation>
    </message>
    <message>
        <source>The model file %1 cannot be created. Choose a folder you can write to and a valid file name.
Error: %2</source>
        <translation>No se puede crear el archivo de modelo %1. Elija una carpeta en la que pueda escribir y un nombre de archivo válido.
Error: %2</translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation>No se puede usar el archivo de modelo %1: %2</translation>
    </message>
    <message>
        <source>The presence probability cannot be given for the saved tree %1 (the shares of its leaves are not in the file); the map is written without it. A saved forest gives it.</source>
        <translation>No se puede dar la probabilidad de presencia del árbol guardado %1 (las proporciones de sus hojas no están en el archivo); el mapa se escribe sin ella. Un bosque guardado sí la da.</translation>
    </message>
    <message>
        <source>the stack of the %1 rasters</source>
        <translation>la pila de los %1 ráster</translation>
    </message>
    <message>
        <source>Please check that the raster exists and is readable.</source>
        <translation>Compruebe que el ráster existe y se puede leer.</translation>
    </message>
    <message>
        <source>The input raster %1 has no band. Select a raster with bands and run again.</source>
        <translation>El ráster de entrada %1 no tiene ninguna banda. Seleccione un ráster con bandas y ejecute de nuevo.</translation>
    </message>
    <message>
        <source>The random forest&apos;s variables per split (%1) exceed the raster&apos;s %2 bands. Use at most %2, or 0 for the square root of the band count.</source>
        <translation>Las variables por división del bosque aleatorio (%1) superan las %2 bandas del ráster. Use como mucho %2, o 0 para la raíz cuadrada del número de bandas.</translation>
    </message>
    <message>
        <source>The window %1 (column, row, width, height) does not lie inside the raster %2, which is %3 x %4 pixels. Choose a window inside the raster.</source>
        <translation>La ventana %1 (columna, fila, ancho, alto) no está dentro del ráster %2, que tiene %3 x %4 píxeles. Elija una ventana dentro del ráster.</translation>
    </message>
    <message>
        <source>stacked from %1</source>
        <translation>apilado a partir de %1</translation>
    </message>
    <message>
        <source>the raster %1</source>
        <translation>el ráster %1</translation>
    </message>
    <message>
        <source>The run would write %1, which is the model file it applies. Please choose another output file.</source>
        <translation>La ejecución escribiría %1, que es el archivo de modelo que aplica. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would remove %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation>La ejecución eliminaría %1, del que está hecho el ráster de entrada %2. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would write %1, which the input raster %2 is made of. Please choose another output file.</source>
        <translation>La ejecución escribiría %1, del que está hecho el ráster de entrada %2. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is one of the input rasters. Please choose another output file.</source>
        <translation>La ejecución eliminaría %1, que es uno de los ráster de entrada. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would write %1, which is one of the input rasters. Please choose another output file.</source>
        <translation>La ejecución escribiría %1, que es uno de los ráster de entrada. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation>La ejecución eliminaría %1, que pertenece a una de las capas de presencia o de ausencia. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the presence or absence layers. Please choose another output file.</source>
        <translation>La ejecución escribiría %1, que pertenece a una de las capas de presencia o de ausencia. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation>No hay ningún ráster de entrada seleccionado o no se indicó el archivo de salida. Compruebe los parámetros de entrada y de salida e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A window run classifies one raster. Stack the rasters into one first (for example into a virtual raster with gdalbuildvrt -separate) and give that one.</source>
        <translation>Una ejecución por ventana clasifica un solo ráster. Apile primero los ráster en uno (por ejemplo en un ráster virtual con gdalbuildvrt -separate) e indique ese.</translation>
    </message>
    <message>
        <source>The output %1 is not a file on disk: GDAL&apos;s virtual file systems cannot hold the results. Choose a file in a folder you can write to.</source>
        <translation>La salida %1 no es un archivo en disco: los sistemas de archivos virtuales de GDAL no pueden guardar los resultados. Elija un archivo en una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>The output file name %1 has no name before its first dot, and the files written beside it are named after that part. Choose a name such as result.tif.</source>
        <translation>El nombre de archivo de salida %1 no tiene nombre antes de su primer punto, y los archivos que se escriben a su lado se nombran según esa parte. Elija un nombre como result.tif.</translation>
    </message>
    <message>
        <source>A run that applies a saved model collects no training points, so it cannot save them. Train a model to save its training points.</source>
        <translation>Una ejecución que aplica un modelo guardado no recoge puntos de entrenamiento, así que no puede guardarlos. Entrene un modelo para guardar sus puntos de entrenamiento.</translation>
    </message>
    <message>
        <source>Validation layers score the model a run trains, and a run that applies a saved model trains none. Leave out the validation layers, or train the model.</source>
        <translation>Las capas de validación evalúan el modelo que entrena una ejecución, y una ejecución que aplica un modelo guardado no entrena ninguno. Quite las capas de validación o entrene el modelo.</translation>
    </message>
    <message>
        <source>A run that only trains a model writes no classified raster, so it cannot apply a saved model, smooth the result, classify a window or write a presence probability.</source>
        <translation>Una ejecución que solo entrena un modelo no escribe ningún ráster clasificado, así que no puede aplicar un modelo guardado, suavizar el resultado, clasificar una ventana ni escribir una probabilidad de presencia.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation>La ejecución eliminaría %1, que es de solo lectura. Hágalo escribible o elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would replace %1, which is read-only. Make it writable, or choose another output file.</source>
        <translation>La ejecución reemplazaría %1, que es de solo lectura. Hágalo escribible o elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The probability raster %1 cannot be created: %2</source>
        <translation>No se puede crear el ráster de probabilidad %1: %2</translation>
    </message>
    <message>
        <source>Completing the output raster %1 failed. Check the free space of its folder.
Error: %2</source>
        <translation>Falló la finalización del ráster de salida %1. Compruebe el espacio libre de su carpeta.
Error: %2</translation>
    </message>
    <message>
        <source>Completing the probability raster %1 failed.
Error: %2</source>
        <translation>Falló la finalización del ráster de probabilidad %1.
Error: %2</translation>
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
        <translation>No se pudo guardar el informe de exactitud en %1; la clasificación continúa.
Error: %2</translation>
    </message>
    <message>
        <source>The layer %1 has no CRS: its coordinates are taken to be in the raster&apos;s CRS (%2).</source>
        <translation>La capa %1 no tiene SRC: se considera que sus coordenadas están en el SRC del ráster (%2).</translation>
    </message>
    <message>
        <source>The raster %1 has no CRS: the layers&apos; coordinates are taken to be in its grid&apos;s units, without reprojection.</source>
        <translation>El ráster %1 no tiene SRC: se considera que las coordenadas de las capas están en las unidades de su malla, sin reproyección.</translation>
    </message>
    <message>
        <source>The raster %1 cannot be read under the training layers (%2 samples): %3
Check that the raster, and every file it refers to (a VRT&apos;s sources), exists and is readable.</source>
        <translation>No se puede leer el ráster %1 bajo las capas de entrenamiento (%2 muestras): %3
Compruebe que el ráster, y cada archivo al que remite (las fuentes de un VRT), existen y se pueden leer.</translation>
    </message>
    <message>
        <source>Check that the layers overlap the raster and hold features.</source>
        <translation>Compruebe que las capas se solapan con el ráster y contienen objetos espaciales.</translation>
    </message>
    <message>
        <source>All %1 samples under them fall on pixels without data. Choose layers over pixels with data, or check the raster&apos;s no-data value.</source>
        <translation>Las %1 muestras bajo ellas caen en píxeles sin datos. Elija capas sobre píxeles con datos o compruebe el valor sin datos del ráster.</translation>
    </message>
    <message>
        <source>No training samples were collected from the presence and absence layers. %1</source>
        <translation>No se recogió ninguna muestra de entrenamiento de las capas de presencia y de ausencia. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for presence. %1</source>
        <translation>No se recogió ninguna muestra de entrenamiento de presencia. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for presence. The presence layers may not overlap the raster. %1</source>
        <translation>No se recogió ninguna muestra de entrenamiento de presencia. Puede que las capas de presencia no se solapen con el ráster. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for absence. %1</source>
        <translation>No se recogió ninguna muestra de entrenamiento de ausencia. %1</translation>
    </message>
    <message>
        <source>No training samples were collected for absence. The absence layers may not overlap the raster. %1</source>
        <translation>No se recogió ninguna muestra de entrenamiento de ausencia. Puede que las capas de ausencia no se solapen con el ráster. %1</translation>
    </message>
    <message>
        <source>The %1 layers gave %2 samples; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation>Las capas de %1 dieron %2 muestras; se usa un subconjunto aleatorio uniforme de %3 de ellas (el máximo por clase, fijado por el ajuste maxSamplesPerClass o --max-samples).</translation>
    </message>
    <message>
        <source>Export to vector file failed.
Error: %1</source>
        <translation>Falló la exportación al archivo vectorial.
Error: %1</translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller presence and absence layers.</source>
        <translation>Hay demasiadas muestras de entrenamiento (%1). Use capas de presencia y de ausencia más pequeñas.</translation>
    </message>
    <message>
        <source>The classification was cancelled while %1. No file was written.</source>
        <translation>La clasificación se canceló durante %1. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The trained model cannot be used for prediction (%1). Try the other algorithm.</source>
        <translation>El modelo entrenado no se puede usar para predecir (%1). Pruebe con el otro algoritmo.</translation>
    </message>
    <message>
        <source>The presence probability cannot be given for this model (%1); the map is written without it.</source>
        <translation>No se puede dar la probabilidad de presencia de este modelo (%1); el mapa se escribe sin ella.</translation>
    </message>
    <message>
        <source>The tree cannot be saved to %1.
Error: %2</source>
        <translation>No se puede guardar el árbol en %1.
Error: %2</translation>
    </message>
    <message>
        <source>The forest cannot be saved to %1.
Error: %2</source>
        <translation>No se puede guardar el bosque en %1.
Error: %2</translation>
    </message>
    <message>
        <source>The tree could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation>No se pudo guardar el árbol en %1; la clasificación continúa sin él.
Error: %2</translation>
    </message>
    <message>
        <source>The forest could not be saved to %1; the classification goes on without it.
Error: %2</source>
        <translation>No se pudo guardar el bosque en %1; la clasificación continúa sin él.
Error: %2</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; (TMPDIR) is not a folder, and the run keeps its working files there. Set TMPDIR to a folder you can write to, or create that folder.</source>
        <translation>La carpeta temporal «%1» (TMPDIR) no es una carpeta, y la ejecución guarda allí sus archivos de trabajo. Asigne a TMPDIR una carpeta en la que pueda escribir, o cree esa carpeta.</translation>
    </message>
    <message>
        <source>Cannot create a working folder in the temporary folder %1. Set TMPDIR to a folder you can write to.</source>
        <translation>No se puede crear una carpeta de trabajo en la carpeta temporal %1. Asigne a TMPDIR una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.
Error: %2</source>
        <translation>No se puede abrir %1 como capa vectorial.
Error: %2</translation>
    </message>
    <message>
        <source>%1 has no layer %2.</source>
        <translation>%1 no tiene ninguna capa %2.</translation>
    </message>
    <message>
        <source>%1 has no layer named %2.</source>
        <translation>%1 no tiene ninguna capa llamada %2.</translation>
    </message>
    <message>
        <source>  overall accuracy %1, kappa %2, macro-F1 %3</source>
        <translation>  exactitud global %1, kappa %2, macro-F1 %3</translation>
    </message>
    <message>
        <source>  %1: producer&apos;s accuracy %2, user&apos;s accuracy %3, F1 %4 (%5 samples)</source>
        <translation>  %1: exactitud del productor %2, exactitud del usuario %3, F1 %4 (%5 muestras)</translation>
    </message>
    <message>
        <source>  confusion matrix (rows reference, columns predicted):</source>
        <translation>  matriz de confusión (filas: referencia; columnas: predicción):</translation>
    </message>
    <message>
        <source>  %1 samples of a class the map does not have are left out of these figures</source>
        <translation>  %1 muestras de una clase que el mapa no tiene quedan fuera de estas cifras</translation>
    </message>
    <message>
        <source>Training samples: %1; layers %2</source>
        <translation>Muestras de entrenamiento: %1; capas %2</translation>
    </message>
    <message>
        <source>; %1 features with an empty class left out</source>
        <translation>; se omitieron %1 objetos espaciales con la clase vacía</translation>
    </message>
    <message>
        <source>Validation layers, %1 samples (%2 of them also training pixels):</source>
        <translation>Capas de validación, %1 muestras (%2 de ellas también píxeles de entrenamiento):</translation>
    </message>
    <message>
        <source>Training fit: overall accuracy %1, kappa %2, macro-F1 %3</source>
        <translation>Ajuste al entrenamiento: exactitud global %1, kappa %2, macro-F1 %3</translation>
    </message>
    <message>
        <source>, macro-F1 %1</source>
        <translation>, macro-F1 %1</translation>
    </message>
    <message>
        <source>it has no band</source>
        <translation>no tiene ninguna banda</translation>
    </message>
    <message>
        <source>Cannot write the classes&apos; colours and names on %1: %2</source>
        <translation>No se pueden escribir los colores y nombres de las clases en %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the style file %1: %2</source>
        <translation>No se puede escribir el archivo de estilo %1: %2</translation>
    </message>
    <message>
        <source>%1 in %2 and %3 in %4: %5</source>
        <translation>%1 en %2 y %3 en %4: %5</translation>
    </message>
    <message>
        <source>%1 of the %2 %3 samples lie on pixels that are %4 samples too (%5): the layers contradict each other there, so no model can learn %3 from them. Check that the presence and absence layers mark different places.</source>
        <translation>%1 de las %2 muestras de %3 están en píxeles que también son muestras de %4 (%5): allí las capas se contradicen, así que ningún modelo puede aprender la clase %3 de ellas. Compruebe que las capas de presencia y de ausencia marcan lugares distintos.</translation>
    </message>
    <message>
        <source>%1 of the %2 samples of class %3 lie on pixels that are samples of another class too (%4): the layers contradict each other there, so no model can learn that class from them. Check where these features overlap.</source>
        <translation>%1 de las %2 muestras de la clase %3 están en píxeles que también son muestras de otra clase (%4): allí las capas se contradicen, así que ningún modelo puede aprender esa clase de ellas. Compruebe dónde se solapan estos objetos espaciales.</translation>
    </message>
    <message>
        <source>%1 pixels hold samples of more than one class (%2), so the model is trained on contradicting labels there. Check where these features overlap.</source>
        <translation>%1 píxeles contienen muestras de más de una clase (%2), de modo que allí el modelo se entrena con etiquetas contradictorias. Compruebe dónde se solapan estos objetos espaciales.</translation>
    </message>
    <message>
        <source>Only %1 samples of class %2 were collected (fewer than %3): the model and its accuracy figures are unreliable. Add features of that class.</source>
        <translation>Solo se recogieron %1 muestras de la clase %2 (menos de %3): el modelo y sus cifras de exactitud no son fiables. Añada objetos espaciales de esa clase.</translation>
    </message>
    <message>
        <source>Each of the %1 validation samples lies on a pixel that the validation layers give two classes, so the map cannot be scored on them and the report has no validation part. Give validation layers that mark each class in places of its own.</source>
        <translation>Cada una de las %1 muestras de validación está en un píxel al que las capas de validación dan dos clases, por lo que el mapa no se puede evaluar con ellas y el informe no tiene parte de validación. Indique capas de validación que marquen cada clase en lugares propios.</translation>
    </message>
    <message>
        <source>%1 of the %2 validation samples lie on %3 pixels that the validation layers give two classes (%4): they are left out of the validation scores. Check where these layers overlap.</source>
        <translation>%1 de las %2 muestras de validación están en %3 píxeles a los que las capas de validación dan dos clases (%4): quedan fuera de las cifras de validación. Compruebe dónde se solapan estas capas.</translation>
    </message>
    <message>
        <source>The validation layers gave samples of one class only (%1: %2 samples) inside the raster, so the map cannot be scored on them and the report has no validation part. Give validation features of two classes or more that overlap the raster.</source>
        <translation>Las capas de validación dieron dentro del ráster muestras de una sola clase (%1: %2 muestras), por lo que el mapa no se puede evaluar con ellas y el informe no tiene parte de validación. Indique objetos de validación de dos o más clases que se solapen con el ráster.</translation>
    </message>
    <message>
        <source>The validation layers gave no sample of the map&apos;s classes inside the raster (only of the classes %1), so the report has no validation part. Give validation features of the classes the model is trained on.</source>
        <translation>Las capas de validación no dieron dentro del ráster ninguna muestra de las clases del mapa (solo de las clases %1), por lo que el informe no tiene parte de validación. Indique objetos de validación de las clases con las que se entrena el modelo.</translation>
    </message>
    <message>
        <source>%1 validation samples are of classes the map does not have (%2): they are left out of the validation scores. Give the training layers features of these classes, or leave them out of the validation layers.</source>
        <translation>%1 muestras de validación son de clases que el mapa no tiene (%2): quedan fuera de las cifras de validación. Añada a las capas de entrenamiento objetos espaciales de esas clases, o quítelos de las capas de validación.</translation>
    </message>
    <message>
        <source>The validation scores rest on few samples (%1; fewer than %2 of a class), so they say little about how accurate the map is, however high they are. Add validation features of these classes.</source>
        <translation>Las cifras de validación se basan en pocas muestras (%1; menos de %2 de una clase), así que dicen poco de la exactitud del mapa, por altas que sean. Añada objetos de validación de esas clases.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: all samples of class %1 lie in one feature and one %2 x %2 pixel block, so no fold can hold them out and still train on that class. Add features of that class, or give validation layers.</source>
        <translation>Sin estimación de la exactitud por validación cruzada: todas las muestras de la clase %1 están en un solo objeto y un solo bloque de %2 x %2 píxeles, así que ningún pliegue puede apartarlas y seguir entrenando con esa clase. Añada objetos de esa clase o indique capas de validación.</translation>
    </message>
    <message>
        <source>No accuracy estimate by cross-validation: the training samples are of one class only.</source>
        <translation>Sin estimación de la exactitud por validación cruzada: las muestras de entrenamiento son de una sola clase.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable: %2.</source>
        <translation>No se puede escribir en la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a training layer, so each of its samples would count twice. Give it once.</source>
        <translation>La capa %1 se indica dos veces como capa de entrenamiento, así que cada una de sus muestras contaría dos veces. Indíquela una sola vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>La capa %1 se indica dos veces como capa de validación, así que el mapa se evaluaría dos veces con cada una de sus muestras. Indíquela una sola vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a training and as a validation layer, so the map would be scored on the samples it was trained on. Give validation layers apart from the training layers.</source>
        <translation>La capa %1 se indica a la vez como capa de entrenamiento y de validación, así que el mapa se evaluaría con las muestras con las que se entrenó. Indique capas de validación distintas de las de entrenamiento.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a presence and as an absence layer, so each of its samples would be trained as both classes. Give it on one side only.</source>
        <translation>La capa %1 se indica a la vez como capa de presencia y de ausencia, así que cada una de sus muestras se entrenaría como ambas clases. Indíquela en un solo lado.</translation>
    </message>
    <message>
        <source>The layer %1 is given both as a presence and as an absence validation layer, so the map would be scored on the same samples as both classes. Give it on one side only.</source>
        <translation>La capa %1 se indica a la vez como capa de validación de presencia y de ausencia, así que el mapa se evaluaría con las mismas muestras como ambas clases. Indíquela en un solo lado.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a presence layer, so each of its samples would count twice. Give it once.</source>
        <translation>La capa %1 se indica dos veces como capa de presencia, así que cada una de sus muestras contaría dos veces. Indíquela una sola vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as an absence layer, so each of its samples would count twice. Give it once.</source>
        <translation>La capa %1 se indica dos veces como capa de ausencia, así que cada una de sus muestras contaría dos veces. Indíquela una sola vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as a presence validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>La capa %1 se indica dos veces como capa de validación de presencia, así que el mapa se evaluaría dos veces con cada una de sus muestras. Indíquela una sola vez.</translation>
    </message>
    <message>
        <source>The layer %1 is given twice as an absence validation layer, so the map would be scored twice on each of its samples. Give it once.</source>
        <translation>La capa %1 se indica dos veces como capa de validación de ausencia, así que el mapa se evaluaría dos veces con cada una de sus muestras. Indíquela una sola vez.</translation>
    </message>
    <message>
        <source>A run is trained either from layers with a class field or from presence and absence layers, not from both. Give one kind of training layer.</source>
        <translation>Una ejecución se entrena o bien con capas con un campo de clase o bien con capas de presencia y de ausencia, no con ambas. Indique un solo tipo de capa de entrenamiento.</translation>
    </message>
    <message>
        <source>The training layers with a class field need the name of that field: choose the field that holds each feature&apos;s class.</source>
        <translation>Las capas de entrenamiento con un campo de clase necesitan el nombre de ese campo: elija el campo que contiene la clase de cada objeto espacial.</translation>
    </message>
    <message>
        <source>A run from layers with a class field trains a classification tree, whose values are class codes: the regression tree takes presence and absence layers only. Turn discrete classes on.</source>
        <translation>Una ejecución a partir de capas con un campo de clase entrena un árbol de clasificación, cuyos valores son códigos de clase: el árbol de regresión solo admite capas de presencia y de ausencia. Active las clases discretas.</translation>
    </message>
    <message>
        <source>Validation layers with a class field score a run trained from layers with a class field. Give training layers with a class field, or score a presence and absence run on presence and absence validation layers.</source>
        <translation>Las capas de validación con un campo de clase evalúan una ejecución entrenada con capas con un campo de clase. Indique capas de entrenamiento con un campo de clase, o evalúe una ejecución de presencia y ausencia con capas de validación de presencia y de ausencia.</translation>
    </message>
    <message>
        <source>Presence and absence validation layers score a presence and absence run. Score a run from layers with a class field on validation layers with a class field.</source>
        <translation>Las capas de validación de presencia y de ausencia evalúan una ejecución de presencia y ausencia. Evalúe una ejecución a partir de capas con un campo de clase con capas de validación con un campo de clase.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to one of the layers with a class field. Please choose another output file.</source>
        <translation>La ejecución eliminaría %1, que pertenece a una de las capas con un campo de clase. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would write %1, which belongs to one of the layers with a class field. Please choose another output file.</source>
        <translation>La ejecución escribiría %1, que pertenece a una de las capas con un campo de clase. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>%1 samples fell on pixels without data. %2</source>
        <translation>%1 muestras cayeron en píxeles sin datos. %2</translation>
    </message>
    <message>
        <source>No training samples were collected from the training layers. %1</source>
        <translation>No se recogió ninguna muestra de entrenamiento de las capas de entrenamiento. %1</translation>
    </message>
    <message>
        <source>Training samples were collected for one class only, %1: a map needs at least two. No sample was collected for %2; their features may lie outside the raster. %3</source>
        <translation>Solo se recogieron muestras de entrenamiento de una clase, %1: un mapa necesita al menos dos. No se recogió ninguna muestra de %2; puede que sus objetos espaciales estén fuera del ráster. %3</translation>
    </message>
    <message>
        <source>No training sample was collected for %1: their features lie outside the raster or on pixels without data, so the map cannot show them.</source>
        <translation>No se recogió ninguna muestra de entrenamiento de %1: sus objetos espaciales están fuera del ráster o en píxeles sin datos, por lo que el mapa no puede mostrarlas.</translation>
    </message>
    <message>
        <source>%1 gave %2</source>
        <translation>%1 dio %2</translation>
    </message>
    <message>
        <source>The classes are balanced (the balanceClasses setting or --balance): each is trained on %1 samples, an even random subset of the larger ones (%2).</source>
        <translation>Las clases están equilibradas (el ajuste balanceClasses o --balance): cada una se entrena con %1 muestras, un subconjunto aleatorio uniforme de las más grandes (%2).</translation>
    </message>
    <message>
        <source>The training layers gave %2 samples of the class %1; an even random subset of %3 of them is used (the most per class, set by the maxSamplesPerClass setting or --max-samples).</source>
        <translation>Las capas de entrenamiento dieron %2 muestras de la clase %1; se usa un subconjunto aleatorio uniforme de %3 de ellas (el máximo por clase, fijado por el ajuste maxSamplesPerClass o --max-samples).</translation>
    </message>
    <message>
        <source>There are too many training samples (%1). Use smaller training layers.</source>
        <translation>Hay demasiadas muestras de entrenamiento (%1). Use capas de entrenamiento más pequeñas.</translation>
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
        <translation>La capa %1 no tiene el campo %2 ni ningún otro campo: elija una capa cuyos objetos espaciales contengan su clase en un campo.</translation>
    </message>
    <message>
        <source>The layer %1 has no field %2. Its fields are: %3. Choose the field that holds each feature&apos;s class.</source>
        <translation>La capa %1 no tiene el campo %2. Sus campos son: %3. Elija el campo que contiene la clase de cada objeto espacial.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds values of the type %3: a class field holds whole numbers (the class codes, 0 to 254) or text (the class names).</source>
        <translation>El campo %1 de la capa %2 contiene valores del tipo %3: un campo de clase contiene números enteros (los códigos de clase, de 0 a 254) o texto (los nombres de clase).</translation>
    </message>
    <message>
        <source>The class field %1 holds %2 in the validation layer %3 and %4 in the training layers: give the validation layers a class field of the same kind.</source>
        <translation>El campo de clase %1 contiene %2 en la capa de validación %3 y %4 en las capas de entrenamiento: dé a las capas de validación un campo de clase del mismo tipo.</translation>
    </message>
    <message>
        <source>The field %1 holds %2 in the layer %3 and %4 in the layer %5: a class field holds the same kind of values in every layer, whole numbers or text.</source>
        <translation>El campo %1 contiene %2 en la capa %3 y %4 en la capa %5: un campo de clase contiene el mismo tipo de valores en todas las capas, números enteros o texto.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds the value %3, which is not a whole number: a class field of numbers holds the class codes, whole numbers from 0 to 254.</source>
        <translation>El campo %1 de la capa %2 contiene el valor %3, que no es un número entero: un campo de clase numérico contiene los códigos de clase, números enteros de 0 a 254.</translation>
    </message>
    <message>
        <source>The field %1 of the layer %2 holds the class code %3, outside 0 to 254 (255 is the map&apos;s no-data value). Number the classes from 0 to 254, or name them with text.</source>
        <translation>El campo %1 de la capa %2 contiene el código de clase %3, fuera de 0 a 254 (255 es el valor sin datos del mapa). Numere las clases de 0 a 254 o nómbrelas con texto.</translation>
    </message>
    <message>
        <source>The validation layer %1 holds the class %2 in the field %3, which no training layer holds: the model cannot predict it. Leave out those features, or train on that class too.</source>
        <translation>La capa de validación %1 contiene en el campo %3 la clase %2, que ninguna capa de entrenamiento contiene: el modelo no puede predecirla. Quite esos objetos espaciales o entrene también con esa clase.</translation>
    </message>
    <message>
        <source>The field %1 holds more than %2 classes (the class %3 of the layer %4 is one too many): a map holds at most %2. Merge some classes.</source>
        <translation>El campo %1 contiene más de %2 clases (la clase %3 de la capa %4 es una de más): un mapa contiene como mucho %2. Combine algunas clases.</translation>
    </message>
    <message>
        <source>The validation layer %1 holds the class &quot;%2&quot; in the field %3, which no training layer holds: the model cannot predict it. Leave out those features, or train on that class too.</source>
        <translation>La capa de validación %1 contiene en el campo %3 la clase «%2», que ninguna capa de entrenamiento contiene: el modelo no puede predecirla. Quite esos objetos espaciales o entrene también con esa clase.</translation>
    </message>
    <message>
        <source>The field %1 holds more than %2 classes (the class &quot;%3&quot; of the layer %4 is one too many): a map holds at most %2. Merge some classes.</source>
        <translation>El campo %1 contiene más de %2 clases (la clase «%3» de la capa %4 es una de más): un mapa contiene como mucho %2. Combine algunas clases.</translation>
    </message>
    <message>
        <source>The layer %1 holds no feature, so it gives no class. Leave it out, or choose a layer with features.</source>
        <translation>La capa %1 no contiene ningún objeto espacial, así que no da ninguna clase. Quítela o elija una capa con objetos espaciales.</translation>
    </message>
    <message>
        <source>The layer %1 has no feature with a class: the field %2 is empty in all its %3 features. Fill in the classes, or leave out the layer.</source>
        <translation>La capa %1 no tiene ningún objeto espacial con clase: el campo %2 está vacío en sus %3 objetos espaciales. Rellene las clases o quite la capa.</translation>
    </message>
    <message>
        <source>The field %1 holds one class only in the training layers (%2): a map needs at least two. Add features of other classes.</source>
        <translation>El campo %1 contiene una sola clase en las capas de entrenamiento (%2): un mapa necesita al menos dos. Añada objetos espaciales de otras clases.</translation>
    </message>
    <message>
        <source>validation layers</source>
        <translation>capas de validación</translation>
    </message>
    <message>
        <source>cross-validation</source>
        <translation>validación cruzada</translation>
    </message>
    <message>
        <source>the model on its own training samples</source>
        <translation>el modelo sobre sus propias muestras de entrenamiento</translation>
    </message>
    <message>
        <source>Confusion matrix of %1 (%2 samples): rows are the reference class, columns the predicted class</source>
        <translation>Matriz de confusión de %1 (%2 muestras): las filas son la clase de referencia, las columnas la clase predicha</translation>
    </message>
    <message>
        <source>reference \ predicted</source>
        <translation>referencia \ predicha</translation>
    </message>
    <message>
        <source>the map was not validated</source>
        <translation>el mapa no se validó</translation>
    </message>
    <message>
        <source>the map has no pixel of its classes</source>
        <translation>el mapa no tiene ningún píxel de sus clases</translation>
    </message>
    <message>
        <source>no validation sample lies on the map&apos;s class %1, which covers %2 pixels</source>
        <translation>ninguna muestra de validación cae en la clase %1 del mapa, que cubre %2 píxeles</translation>
    </message>
    <message>
        <source>the disk is full (%1 free in %2). Free some space there, or choose an output on another disk</source>
        <translation>el disco está lleno (%1 libres en %2). Libere espacio allí o elija una salida en otro disco</translation>
    </message>
    <message>
        <source>the disk is full, or your quota on it is used up (%1). Free some space there, or choose an output on another disk</source>
        <translation>el disco está lleno o su cuota en él está agotada (%1). Libere espacio allí o elija una salida en otro disco</translation>
    </message>
    <message>
        <source>Cross-validation (%1 folds)</source>
        <translation>Validación cruzada (%1 pliegues)</translation>
    </message>
    <message>
        <source>Validation layers</source>
        <translation>Capas de validación</translation>
    </message>
    <message>
        <source>Training fit</source>
        <translation>Ajuste al entrenamiento</translation>
    </message>
    <message>
        <source>Inputs and model</source>
        <translation>Entradas y modelo</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Ráster</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 bands</source>
        <translation>%1 x %2 píxeles, %3 bandas</translation>
    </message>
    <message>
        <source>%1: %2 samples from %3 features</source>
        <translation>%1: %2 muestras de %3 objetos espaciales</translation>
    </message>
    <message>
        <source>Training layers</source>
        <translation>Capas de entrenamiento</translation>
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
        <translation>ninguno (la ejecución solo entrenó)</translation>
    </message>
    <message>
        <source>class</source>
        <translation>clase</translation>
    </message>
    <message>
        <source>code</source>
        <translation>código</translation>
    </message>
    <message>
        <source>training samples</source>
        <translation>muestras de entrenamiento</translation>
    </message>
    <message>
        <source>validation samples</source>
        <translation>muestras de validación</translation>
    </message>
    <message>
        <source>predicted</source>
        <translation>predicha</translation>
    </message>
    <message>
        <source>reference ↓</source>
        <translation>referencia ↓</translation>
    </message>
    <message>
        <source>producer&apos;s</source>
        <translation>del productor</translation>
    </message>
    <message>
        <source>user&apos;s</source>
        <translation>del usuario</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Accuracy estimates</source>
        <translation>Estimaciones de exactitud</translation>
    </message>
    <message>
        <source>No estimate was made.</source>
        <translation>No se hizo ninguna estimación.</translation>
    </message>
    <message>
        <source>samples</source>
        <translation>muestras</translation>
    </message>
    <message>
        <source>overall accuracy</source>
        <translation>exactitud global</translation>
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
        <translation>Sobreajuste: la exactitud global de %1 está más de %2 por debajo de la exactitud del modelo sobre sus propias muestras de entrenamiento.</translation>
    </message>
    <message>
        <source>Area-adjusted accuracy and class areas</source>
        <translation>Exactitud ajustada por área y áreas de las clases</translation>
    </message>
    <message>
        <source>Not estimated: %1.</source>
        <translation>No estimada: %1.</translation>
    </message>
    <message>
        <source>Overall accuracy, stratified by the map&apos;s classes (Olofsson et al. 2014), with its 95 % interval:</source>
        <translation>Exactitud global, estratificada por las clases del mapa (Olofsson et al. 2014), con su intervalo del 95 %:</translation>
    </message>
    <message>
        <source>map pixels</source>
        <translation>píxeles del mapa</translation>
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
        <translation>Cita: Olofsson, P., Foody, G. M., Herold, M., Stehman, S. V., Woodcock, C. E., Wulder, M. A. (2014). Good practices for estimating area and assessing accuracy of land change. Remote Sensing of Environment 148, 42-57.</translation>
    </message>
    <message>
        <source>the classified map</source>
        <translation>el mapa clasificado</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sin datos</translation>
    </message>
    <message>
        <source>the presence probability</source>
        <translation>la probabilidad de presencia</translation>
    </message>
    <message>
        <source>Presence probability: white 0 %, red 100 %</source>
        <translation>Probabilidad de presencia: blanco 0 %, rojo 100 %</translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation>Informe de exactitud de Arbolux</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>Accuracy report: %1</source>
        <translation>Informe de exactitud: %1</translation>
    </message>
    <message>
        <source>Written %1 by Arbolux %2</source>
        <translation>Escrito el %1 por Arbolux %2</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>Band importance (the forest&apos;s)</source>
        <translation>Importancia de las bandas (la del bosque)</translation>
    </message>
    <message>
        <source>Band importance (impurity decrease in the tree)</source>
        <translation>Importancia de las bandas (disminución de la impureza en el árbol)</translation>
    </message>
    <message>
        <source>The tree&apos;s top levels</source>
        <translation>Los niveles superiores del árbol</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>it is not a regular file (a named pipe, a device or a socket), and the run does not replace such files.</source>
        <translation>no es un archivo normal (una tubería con nombre, un dispositivo o un socket), y la ejecución no sustituye esos archivos.</translation>
    </message>
    <message>
        <source>Cannot save %1: its commit&apos;s journal %2 cannot be written: %3</source>
        <translation>No se puede guardar %1: no se puede escribir el diario de su confirmación %2: %3</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The earlier files are as they were.</source>
        <translation>No se puede guardar %1: %2. Los archivos anteriores quedan como estaban.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. These earlier files could not be put back: %3; the next run on this output puts them back.</source>
        <translation>No se puede guardar %1: %2. No se pudieron restaurar estos archivos anteriores: %3; la próxima ejecución sobre esta salida los restaurará.</translation>
    </message>
    <message>
        <source>%1 (kept as %2: %3)</source>
        <translation>%1 (conservado como %2: %3)</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>The raster</source>
        <translation>El ráster</translation>
    </message>
    <message>
        <source>The layer %1&apos;s file</source>
        <translation>El archivo de la capa %1</translation>
    </message>
    <message>
        <source>The model file</source>
        <translation>El archivo del modelo</translation>
    </message>
    <message>
        <source>%1 %2 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so it cannot be opened by that name. Rename it with UTF-8 characters only.</source>
        <translation>%1 %2 tiene un nombre que no es UTF-8 válido (U+FFFD representa bytes que no se pudieron decodificar), así que no se puede abrir con ese nombre. Cámbiele el nombre usando solo caracteres UTF-8.</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file, and a run reads only files: a pipe or a device would keep it waiting or reading for ever. Save what it gives into a file and give that file.</source>
        <translation>%1 %2 es %3, no un archivo, y una ejecución solo lee archivos: una tubería o un dispositivo la mantendría esperando o leyendo indefinidamente. Guarde lo que proporciona en un archivo e indique ese archivo.</translation>
    </message>
    <message>
        <source>The raster %1 is a VRT that refers to itself through its sources (%2), so none of its pixels can be read. Make its sources the files that hold the pixels.</source>
        <translation>El ráster %1 es un VRT que se refiere a sí mismo a través de sus fuentes (%2), así que no se puede leer ninguno de sus píxeles. Haga que sus fuentes sean los archivos que contienen los píxeles.</translation>
    </message>
    <message>
        <source>The output path %1 cannot be reached: a folder on it before &quot;..&quot; does not exist, and the system follows the path folder by folder. Give the output&apos;s path without &quot;..&quot;, such as %2.</source>
        <translation>No se puede llegar a la ruta de salida %1: una carpeta anterior a &quot;..&quot; no existe, y el sistema recorre la ruta carpeta por carpeta. Indique la ruta de la salida sin &quot;..&quot;, por ejemplo %2.</translation>
    </message>
    <message>
        <source>The output path %1 reaches the folder %2 through a link before &quot;..&quot;, not %3, where the files beside the map go. Give the output&apos;s path without &quot;..&quot;, such as %4.</source>
        <translation>La ruta de salida %1 llega a la carpeta %2 a través de un enlace anterior a &quot;..&quot;, no a %3, donde van los archivos junto al mapa. Indique la ruta de la salida sin &quot;..&quot;, por ejemplo %4.</translation>
    </message>
    <message>
        <source>Cannot create %1 %2: it is a folder.</source>
        <translation>No se puede crear %1 %2: es una carpeta.</translation>
    </message>
    <message>
        <source>The run would remove %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file.</source>
        <translation>La ejecución eliminaría %1, que es %2, no un archivo: una ejecución solo sustituye y elimina archivos y enlaces. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would replace %1, which is %2, not a file: a run replaces and removes only files and links. Choose another output file.</source>
        <translation>La ejecución sustituiría %1, que es %2, no un archivo: una ejecución solo sustituye y elimina archivos y enlaces. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>The run would remove %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets only a file&apos;s owner replace or remove it. Choose another output file or folder.</source>
        <translation>La ejecución eliminaría %1, que pertenece a %2, otro usuario, en %3: el bit sticky de esa carpeta solo permite al propietario de un archivo sustituirlo o eliminarlo. Elija otro archivo o carpeta de salida.</translation>
    </message>
    <message>
        <source>The run would replace %1, which belongs to %2, another user, in %3: the sticky bit of that folder lets only a file&apos;s owner replace or remove it. Choose another output file or folder.</source>
        <translation>La ejecución sustituiría %1, que pertenece a %2, otro usuario, en %3: el bit sticky de esa carpeta solo permite al propietario de un archivo sustituirlo o eliminarlo. Elija otro archivo o carpeta de salida.</translation>
    </message>
    <message>
        <source>The output name %1 is too long: to write %2 the run gives a file a name of %3 bytes, and a name in %4 has %5 bytes at most. Shorten the output&apos;s name by %6 bytes or more.</source>
        <translation>El nombre de salida %1 es demasiado largo: para escribir %2 la ejecución da a un archivo un nombre de %3 bytes, y un nombre en %4 tiene como máximo %5 bytes. Acorte el nombre de la salida en %6 bytes o más.</translation>
    </message>
    <message>
        <source>The output path %1 is too long: to write %2 the run uses a path of %3 bytes, and a path has %4 bytes at most. Choose a folder with a shorter path, or a shorter name.</source>
        <translation>La ruta de salida %1 es demasiado larga: para escribir %2 la ejecución usa una ruta de %3 bytes, y una ruta tiene como máximo %4 bytes. Elija una carpeta con una ruta más corta o un nombre más corto.</translation>
    </message>
    <message>
        <source>The output %1 has a name that is not valid UTF-8 (U+FFFD stands for bytes that could not be decoded), so its files cannot be given their names. Choose a name of UTF-8 characters only.</source>
        <translation>La salida %1 tiene un nombre que no es UTF-8 válido (U+FFFD representa bytes que no se pudieron decodificar), así que no se pueden dar sus nombres a sus archivos. Elija un nombre solo con caracteres UTF-8.</translation>
    </message>
    <message>
        <source>the output raster</source>
        <translation>el ráster de salida</translation>
    </message>
    <message>
        <source>the tree</source>
        <translation>el árbol</translation>
    </message>
    <message>
        <source>the forest</source>
        <translation>el bosque</translation>
    </message>
    <message>
        <source>the training points</source>
        <translation>los puntos de entrenamiento</translation>
    </message>
    <message>
        <source>the smoothed raster</source>
        <translation>el ráster suavizado</translation>
    </message>
    <message>
        <source>the accuracy report</source>
        <translation>el informe de exactitud</translation>
    </message>
    <message>
        <source>the probability raster</source>
        <translation>el ráster de probabilidad</translation>
    </message>
    <message>
        <source>the style</source>
        <translation>el estilo</translation>
    </message>
    <message>
        <source>The accuracy table could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>No se pudo guardar la tabla de exactitud en %1; la clasificación continúa.
Error: %2</translation>
    </message>
    <message>
        <source>The report page could not be saved to %1; the classification goes on.
Error: %2</source>
        <translation>No se pudo guardar la página del informe en %1; la clasificación continúa.
Error: %2</translation>
    </message>
    <message>
        <source>The area-adjusted accuracy was not estimated: the map could not be read back.</source>
        <translation>No se estimó la exactitud ajustada por área: no se pudo volver a leer el mapa.</translation>
    </message>
    <message>
        <source>The area-adjusted accuracy was not estimated: %1.</source>
        <translation>No se estimó la exactitud ajustada por área: %1.</translation>
    </message>
    <message>
        <source>%1 Check the free space of its folder.</source>
        <translation>%1 Compruebe el espacio libre de su carpeta.</translation>
    </message>
    <message>
        <source>%1 is an engineering (local) CRS, whose coordinates are tied to no place on the Earth.</source>
        <translation>%1 es un SRC de ingeniería (local), cuyas coordenadas no están ligadas a ningún lugar de la Tierra.</translation>
    </message>
    <message>
        <source>%1 is a CRS of another celestial body than the Earth (its ellipsoid&apos;s semi-major axis is %2 m).</source>
        <translation>%1 es un SRC de un cuerpo celeste distinto de la Tierra (el semieje mayor de su elipsoide mide %2 m).</translation>
    </message>
    <message>
        <source>%1 is a CRS that QGIS and PROJ cannot read.</source>
        <translation>%1 es un SRC que QGIS y PROJ no pueden leer.</translation>
    </message>
    <message>
        <source>Its CRS cannot be read.</source>
        <translation>Su SRC no se puede leer.</translation>
    </message>
    <message>
        <source>The shapefile %1 cannot be read: its index file %2 is missing. A shapefile is several files of one name; copy the .shx beside the .shp (or rebuild it, for example with ogr2ogr and the GDAL option SHAPE_RESTORE_SHX=YES).</source>
        <translation>No se puede leer el shapefile %1: falta su archivo de índice %2. Un shapefile son varios archivos con un mismo nombre; copie el .shx junto al .shp (o reconstrúyalo, por ejemplo con ogr2ogr y la opción de GDAL SHAPE_RESTORE_SHX=YES).</translation>
    </message>
    <message>
        <source>%1 is a CRS of %2, not of the Earth.</source>
        <translation>%1 es un SRC de %2, no de la Tierra.</translation>
    </message>
    <message>
        <source>The raster %1 is placed by %2 ground control points only, which Arbolux does not use: its columns and rows are taken as its coordinates, so that layers in a CRS do not overlap it. Warp it onto a grid first (for example with gdalwarp).</source>
        <translation>El ráster %1 está situado solo mediante %2 puntos de control terrestre, que Arbolux no usa: sus columnas y filas se toman como sus coordenadas, de modo que las capas en un SRC no se solapan con él. Georreferéncielo antes sobre una malla (por ejemplo con gdalwarp).</translation>
    </message>
    <message>
        <source>x %1 to %2, y %3 to %4</source>
        <translation>x de %1 a %2, y de %3 a %4</translation>
    </message>
    <message>
        <source>The layer %1 could not be read, or holds no points, lines or polygons.</source>
        <translation>No se pudo leer la capa %1, o no contiene puntos, líneas ni polígonos.</translation>
    </message>
    <message>
        <source>The CRS of the layer %1 cannot be transformed into the raster&apos;s.</source>
        <translation>El SRC de la capa %1 no se puede transformar en el del ráster.</translation>
    </message>
    <message>
        <source>The layer %1 has no features.</source>
        <translation>La capa %1 no tiene objetos espaciales.</translation>
    </message>
    <message>
        <source>None of the %1 features of the layer %2 could be transformed into the raster&apos;s CRS (%3).</source>
        <translation>Ninguno de los %1 objetos espaciales de la capa %2 se pudo transformar al SRC del ráster (%3).</translation>
    </message>
    <message>
        <source>The features of the layer %1 hold no geometry to sample.</source>
        <translation>Los objetos espaciales de la capa %1 no contienen ninguna geometría que muestrear.</translation>
    </message>
    <message>
        <source>The layer %1 (%2) lies outside the raster %3 (%4), both in %5.</source>
        <translation>La capa %1 (%2) queda fuera del ráster %3 (%4), ambos en %5.</translation>
    </message>
    <message>
        <source>the raster&apos;s grid units</source>
        <translation>las unidades de la malla del ráster</translation>
    </message>
    <message>
        <source>Its file calls its CRS undefined (%1), so its coordinates were taken to be in the raster&apos;s.</source>
        <translation>Su archivo declara su SRC como indefinido (%1), así que se consideró que sus coordenadas estaban en el del ráster.</translation>
    </message>
    <message>
        <source>The features of the layer %1 lie within the extent of the raster %2 but take none of its pixels (a polygon takes the pixels whose centres lie inside it, a point the pixel it falls in).</source>
        <translation>Los objetos espaciales de la capa %1 quedan dentro de la extensión del ráster %2 pero no toman ninguno de sus píxeles (un polígono toma los píxeles cuyos centros quedan dentro de él; un punto, el píxel en el que cae).</translation>
    </message>
    <message>
        <source>The raster %1, band %2,</source>
        <translation>El ráster %1, banda %2,</translation>
    </message>
    <message>
        <source>The layer %1 declares an undefined CRS (%2): its coordinates are taken to be in the raster&apos;s CRS (%3).</source>
        <translation>La capa %1 declara un SRC indefinido (%2): se considera que sus coordenadas están en el SRC del ráster (%3).</translation>
    </message>
    <message>
        <source>The layer %1 declares a CRS that cannot be used: %2 Give the layer the raster&apos;s CRS, or one that can be transformed into it.</source>
        <translation>La capa %1 declara un SRC que no se puede usar: %2 Asigne a la capa el SRC del ráster, o uno que se pueda transformar en él.</translation>
    </message>
    <message>
        <source>The raster %1 declares a CRS that cannot be used: %2 The layer %3 is in %4, so its coordinates cannot be placed on the raster. Give the raster and the layers the same CRS.</source>
        <translation>El ráster %1 declara un SRC que no se puede usar: %2 La capa %3 está en %4, así que sus coordenadas no se pueden situar sobre el ráster. Asigne al ráster y a las capas el mismo SRC.</translation>
    </message>
    <message>
        <source>PROJ knows no transformation between them.</source>
        <translation>PROJ no conoce ninguna transformación entre ellos.</translation>
    </message>
    <message>
        <source>The layer %1 is in %2, which cannot be transformed into the CRS of the raster %3 (%4): %5 Give the layer and the raster the same CRS, or reproject the layer into the raster&apos;s.</source>
        <translation>La capa %1 está en %2, que no se puede transformar en el SRC del ráster %3 (%4): %5 Asigne a la capa y al ráster el mismo SRC, o reproyecte la capa al del ráster.</translation>
    </message>
    <message>
        <source>The layer %1 has %2 vertices whose coordinates are not finite numbers (NaN or infinite): they were left out, and its lines and rings drawn through the vertices left.</source>
        <translation>La capa %1 tiene %2 vértices cuyas coordenadas no son números finitos (NaN o infinito): se omitieron, y sus líneas y anillos se trazaron por los vértices restantes.</translation>
    </message>
    <message>
        <source>%1 holds values that the 32-bit floats a model is trained on cannot hold to the unit: %2 of the samples, from %3 to %4, were rounded (%3 is read as %5: beyond 16777216, 2^24, neighbouring whole numbers fall together, and the map cannot tell them apart). Rescale the band so that its values stay within 16777216 of zero, for example by subtracting an offset or dividing it.</source>
        <translation>%1 contiene valores que los números de coma flotante de 32 bits con los que se entrena un modelo no pueden representar con precisión de la unidad: %2 de las muestras, de %3 a %4, se redondearon (%3 se lee como %5: más allá de 16777216, 2^24, números enteros vecinos se confunden y el mapa no puede distinguirlos). Reescale la banda para que sus valores no se alejen de cero más de 16777216, por ejemplo restándole un desplazamiento o dividiéndola.</translation>
    </message>
</context>
<context>
    <name>ArboluxProcessing</name>
    <message>
        <source>No output file was given for &quot;%1&quot;.</source>
        <translation>No se indicó ningún archivo de salida para «%1».</translation>
    </message>
    <message>
        <source>%1 (odd, %2 to %3)</source>
        <translation>%1 (impar, de %2 a %3)</translation>
    </message>
    <message>
        <source>The layer %1 is not a raster read through GDAL; Arbolux classifies raster files (GeoTIFF and the other formats GDAL reads).</source>
        <translation>La capa %1 no es un ráster leído mediante GDAL; Arbolux clasifica archivos ráster (GeoTIFF y los demás formatos que lee GDAL).</translation>
    </message>
    <message>
        <source>No raster to classify: choose at least one raster layer for &quot;%1&quot;.</source>
        <translation>No hay ningún ráster que clasificar: elija al menos una capa ráster para «%1».</translation>
    </message>
    <message>
        <source>The layer %1 is not a vector layer with geometry, so it cannot mark where its classes are.</source>
        <translation>La capa %1 no es una capa vectorial con geometría, así que no puede marcar dónde están sus clases.</translation>
    </message>
    <message>
        <source>The layer %1 is not a vector layer with geometry, so it cannot mark presence or absence.</source>
        <translation>La capa %1 no es una capa vectorial con geometría, así que no puede marcar presencia ni ausencia.</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified: choose at least one layer for &quot;%1&quot;, or train from layers with a class field instead.</source>
        <translation>No se han indicado las capas de presencia o de ausencia: elija al menos una capa para «%1», o entrene en su lugar con capas con un campo de clase.</translation>
    </message>
    <message>
        <source>The layer %1 is not a raster read through GDAL.</source>
        <translation>La capa %1 no es un ráster leído mediante GDAL.</translation>
    </message>
    <message>
        <source>No raster layer was given for &quot;%1&quot;.</source>
        <translation>No se indicó ninguna capa ráster para «%1».</translation>
    </message>
</context>
<context>
    <name>ArboluxProvider</name>
    <message>
        <source>Arbolux %1: raster classification with a decision tree or a random forest</source>
        <translation>Arbolux %1: clasificación de ráster con un árbol de decisión o un bosque aleatorio</translation>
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
        <translation>Clasificación de ráster con árbol de decisión</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Arbolux</source>
        <translation>Acerca de Arbolux</translation>
    </message>
</context>
<context>
    <name>ClassifierDialog</name>
    <message>
        <source>Cannot create the smoothed raster %1: %2</source>
        <translation>No se puede crear el ráster suavizado %1: %2</translation>
    </message>
    <message>
        <source>square root of the band count</source>
        <translation>raíz cuadrada del número de bandas</translation>
    </message>
    <message>
        <source>&lt;p&gt;Close the dialog. During a run it first asks whether to cancel the run; a cancelled run writes nothing.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cierra el diálogo. Durante una ejecución, primero pregunta si se cancela la ejecución; una ejecución cancelada no escribe nada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cancel the run under way. Everything it has written so far is removed; the files of earlier runs stay as they were.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cancela la ejecución en curso. Todo lo que ha escrito hasta ahora se elimina; los archivos de ejecuciones anteriores quedan como estaban.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation>Seleccionar el archivo de salida</translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified.
Please check them and try again.</source>
        <translation>No se han indicado las capas de presencia o de ausencia.
Compruébelas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There are no input raster(s) selected or output file is not specified. Please check input and output parameters and try again.</source>
        <translation>No hay ningún ráster de entrada seleccionado o no se indicó el archivo de salida. Compruebe los parámetros de entrada y de salida e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No saved model is chosen. Choose a tree or forest file an earlier run saved with the Browse button next to &quot;Use saved model&quot;, or train a model.</source>
        <translation>No se ha elegido ningún modelo guardado. Elija un archivo de árbol o de bosque que haya guardado una ejecución anterior con el botón Examinar junto a «Usar un modelo guardado», o entrene un modelo.</translation>
    </message>
    <message>
        <source>The layer %1 is chosen as both the presence and the absence validation layer, so the map would be scored on the same samples as both classes. Choose two different validation layers, or leave one of them empty.</source>
        <translation>La capa %1 está elegida como capa de validación de presencia y de ausencia a la vez, por lo que el mapa se evaluaría con las mismas muestras como ambas clases. Elija dos capas de validación distintas, o deje una de ellas vacía.</translation>
    </message>
    <message>
        <source>Done: %p%</source>
        <translation>Terminado: %p%</translation>
    </message>
    <message>
        <source>A classification is under way. Cancel it and close the dialog?

Cancelling removes everything this run has written; the files of earlier runs stay as they were.</source>
        <translation>Hay una clasificación en curso. ¿Cancelarla y cerrar el diálogo?

Cancelar elimina todo lo que ha escrito esta ejecución; los archivos de ejecuciones anteriores quedan como estaban.</translation>
    </message>
    <message>
        <source>Select saved model</source>
        <translation>Seleccionar el modelo guardado</translation>
    </message>
    <message>
        <source>Arbolux models (*_tree.yaml *_forest.yaml);;YAML files (*.yaml *.yml);;All files (*)</source>
        <translation>Modelos de Arbolux (*_tree.yaml *_forest.yaml);;Archivos YAML (*.yaml *.yml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The raster layer %1 is no longer in the project. Please select the rasters again.</source>
        <translation>La capa ráster %1 ya no está en el proyecto. Seleccione de nuevo los ráster.</translation>
    </message>
    <message>
        <source>The vector layer %1 is no longer in the project. Please choose the presence and absence layers again.</source>
        <translation>La capa vectorial %1 ya no está en el proyecto. Elija de nuevo las capas de presencia y de ausencia.</translation>
    </message>
    <message>
        <source>The validation layer %1 is no longer in the project. Please choose the validation layers again.</source>
        <translation>La capa de validación %1 ya no está en el proyecto. Elija de nuevo las capas de validación.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <translation>Exactitud: %1</translation>
    </message>
    <message>
        <source>The result %1 cannot be opened as a raster layer.</source>
        <translation>No se puede abrir el resultado %1 como capa ráster.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Run the classification and write the output GeoTIFF and its companion files. The dialog stays open for further runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ejecuta la clasificación y escribe el GeoTIFF de salida y sus archivos asociados. El diálogo sigue abierto para más ejecuciones.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>No training layer is checked. Check the layers whose features hold their class in a field under &quot;Layers with a class field&quot;, or choose presence and absence layers.</source>
        <translation>No hay ninguna capa de entrenamiento marcada. Marque las capas cuyos objetos espaciales contienen su clase en un campo en «Capas con un campo de clase», o elija capas de presencia y de ausencia.</translation>
    </message>
    <message>
        <source>The checked training layers share no field of whole numbers or text to hold their class. Check layers that have the same class field, or add that field to them.</source>
        <translation>Las capas de entrenamiento marcadas no comparten ningún campo de números enteros o de texto que contenga su clase. Marque capas que tengan el mismo campo de clase, o añádales ese campo.</translation>
    </message>
    <message>
        <source>The checked validation layers share no field of whole numbers or text to hold their class. Check validation layers that have the same class field, or uncheck them.</source>
        <translation>Las capas de validación marcadas no comparten ningún campo de números enteros o de texto que contenga su clase. Marque capas de validación que tengan el mismo campo de clase, o desmárquelas.</translation>
    </message>
    <message>
        <source>A training layer is no longer in the project. Please check the training layers again.</source>
        <translation>Una capa de entrenamiento ya no está en el proyecto. Vuelva a marcar las capas de entrenamiento.</translation>
    </message>
    <message>
        <source>A validation layer is no longer in the project. Please check the validation layers again.</source>
        <translation>Una capa de validación ya no está en el proyecto. Vuelva a marcar las capas de validación.</translation>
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
        <translation>Capa de presencia</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is present (class 1). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La capa vectorial cuyos puntos, líneas o polígonos marcan dónde está presente la clase (clase 1). Las bandas del ráster se muestrean bajo sus objetos espaciales; su archivo solo se lee.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>[multiple layers]</source>
        <translation>[varias capas]</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several presence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elija varias capas de presencia a la vez. Pulse de nuevo para volver a una sola capa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Feature absence layer</source>
        <translation>Capa de ausencia</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose points, lines or polygons mark where the class is absent (class 0). The raster bands are sampled under its features; its file is only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La capa vectorial cuyos puntos, líneas o polígonos marcan dónde está ausente la clase (clase 0). Las bandas del ráster se muestrean bajo sus objetos espaciales; su archivo solo se lee.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose several absence layers at once. Click again to go back to a single layer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elija varias capas de ausencia a la vez. Pulse de nuevo para volver a una sola capa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Raster(s) to classify</source>
        <translation>Ráster que se van a clasificar</translation>
    </message>
    <message>
        <source>&lt;p&gt;The raster layer(s) to classify. Select several (Ctrl+click) to stack their bands into one image; the output takes the grid of the stack. Their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La capa o capas ráster que se van a clasificar. Seleccione varias (Ctrl+clic) para apilar sus bandas en una sola imagen; la salida toma la malla de la pila. Sus archivos solo se leen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Output raster</source>
        <translation>Ráster de salida</translation>
    </message>
    <message>
        <source>&lt;p&gt;The classified GeoTIFF this run writes (one 8-bit band: 1 presence, 0 absence). Type a path or use Browse; a name without a folder goes into the last folder used, and &quot;.tif&quot; is added when missing. The tree, training points and smoothed result are written beside it as NAME_tree.yaml, NAME_train_points.shp and NAME_smooth.tif, NAME being the output&apos;s file name up to its first dot.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El GeoTIFF clasificado que escribe esta ejecución (una banda de 8 bits: 1 presencia, 0 ausencia). Escriba una ruta o use Examinar; un nombre sin carpeta va a la última carpeta usada, y se añade «.tif» si falta. El árbol, los puntos de entrenamiento y el resultado suavizado se escriben a su lado como NAME_tree.yaml, NAME_train_points.shp y NAME_smooth.tif, donde NAME es el nombre del archivo de salida hasta su primer punto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the output GeoTIFF in a file dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elija el GeoTIFF de salida en un diálogo de archivos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>&lt;p&gt;After the run, add the output GeoTIFF (and NAME_smooth.tif) to the map as styled layers. A layer that already shows one of these files is reloaded in place, keeping its style.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tras la ejecución, añade al mapa el GeoTIFF de salida (y NAME_smooth.tif) como capas con estilo. Una capa que ya muestra uno de estos archivos se recarga en su sitio y conserva su estilo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Add result to map canvas</source>
        <translation>Añadir el resultado al lienzo del mapa</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write the training samples, with their band values and class, to the shapefile NAME_train_points.shp beside the output.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escribe además las muestras de entrenamiento, con sus valores de banda y su clase, en el shapefile NAME_train_points.shp junto a la salida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save point layers to disk</source>
        <translation>Guardar las capas de puntos en disco</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_probability.tif beside the output: per pixel the percentage (0-100) of the forest&apos;s trees voting presence, or for a decision tree the share of presence among the training samples in the pixel&apos;s leaf; 255 where the map has no value. Added to the map with a white-to-red ramp when the result is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escribe además NAME_probability.tif junto a la salida: en cada píxel, el porcentaje (0-100) de árboles del bosque que votan presencia o, con un árbol de decisión, la proporción de presencia entre las muestras de entrenamiento de la hoja del píxel; 255 donde el mapa no tiene valor. Se añade al mapa con una rampa de blanco a rojo cuando se añade el resultado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilidad de presencia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train one decision tree. The trained tree is saved to NAME_tree.yaml beside the output; a NAME_forest.yaml an earlier forest run left there is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entrena un árbol de decisión. El árbol entrenado se guarda en NAME_tree.yaml junto a la salida; se elimina el NAME_forest.yaml que dejó allí una ejecución anterior con bosque.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use decision tree</source>
        <translation>Usar un árbol de decisión</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree only: the result is a class label, 1 or 0 (a classification tree: a pixel takes the class most training samples in its leaf have). Uncheck for a regression tree, whose leaves hold the share of presence samples: a pixel is then 1 only in a leaf of presence samples alone. Band values are always compared as numbers, so values not seen in training, fractions included, are classified by the nearest thresholds.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Solo árbol de decisión: el resultado es una etiqueta de clase, 1 o 0 (un árbol de clasificación: un píxel toma la clase que tienen la mayoría de las muestras de entrenamiento de su hoja). Desmárquelo para un árbol de regresión, cuyas hojas contienen la proporción de muestras de presencia: un píxel vale entonces 1 solo en una hoja con únicamente muestras de presencia. Los valores de banda siempre se comparan como números, así que los valores no vistos en el entrenamiento, fracciones incluidas, se clasifican según los umbrales más cercanos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Output values are discrete class labels</source>
        <translation>Los valores de salida son etiquetas de clase discretas</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train a random forest of classification trees (50 by default), each on its own random draw of the training samples; a pixel is presence where at least half of the trees say so. The forest is saved to NAME_forest.yaml beside the output; a NAME_tree.yaml an earlier tree run left there is removed.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entrena un bosque aleatorio de árboles de clasificación (50 por defecto), cada uno con su propia extracción aleatoria de las muestras de entrenamiento; un píxel es presencia donde al menos la mitad de los árboles lo indica. El bosque se guarda en NAME_forest.yaml junto a la salida; se elimina el NAME_tree.yaml que dejó allí una ejecución anterior con árbol.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use random forest</source>
        <translation>Usar un bosque aleatorio</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train nothing: classify the rasters with a tree or forest file an earlier run saved (NAME_tree.yaml or NAME_forest.yaml), chosen below. The rasters must have the bands, in the same order, of the one the model was trained on. The presence and absence layers are not used, and no model file is written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No entrena nada: clasifica los ráster con un archivo de árbol o de bosque que guardó una ejecución anterior (NAME_tree.yaml o NAME_forest.yaml), elegido abajo. Los ráster deben tener las bandas, en el mismo orden, de aquel con el que se entrenó el modelo. No se usan las capas de presencia y de ausencia, y no se escribe ningún archivo de modelo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Use saved model</source>
        <translation>Usar un modelo guardado</translation>
    </message>
    <message>
        <source>&lt;p&gt;The saved model that classifies the rasters: a NAME_tree.yaml or NAME_forest.yaml Arbolux wrote. A file Arbolux did not write, one cut short or changed, or a model of another band count is refused with the reason before anything is written.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El modelo guardado que clasifica los ráster: un NAME_tree.yaml o NAME_forest.yaml escrito por Arbolux. Un archivo que Arbolux no escribió, uno truncado o modificado, o un modelo de otro número de bandas se rechaza indicando el motivo antes de escribir nada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>NAME_tree.yaml or NAME_forest.yaml</source>
        <translation>NAME_tree.yaml o NAME_forest.yaml</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose the saved model file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elija el archivo del modelo guardado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also write NAME_smooth.tif beside the output: the result median-filtered with the kernel size on the right, which removes isolated pixels. The output itself is kept as it is.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escribe además NAME_smooth.tif junto a la salida: el resultado con un filtro de mediana del tamaño de núcleo de la derecha, que elimina los píxeles aislados. La salida en sí se conserva tal cual.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Generalize resut using kernel size</source>
        <translation>Generalizar el resultado con un tamaño de núcleo de</translation>
    </message>
    <message>
        <source>&lt;p&gt;Width and height in pixels of the median filter for NAME_smooth.tif (odd sizes only, 1 to 11).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ancho y alto en píxeles del filtro de mediana de NAME_smooth.tif (solo tamaños impares, de 1 a 11).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The parameters of the models a run trains; the defaults suit most scenes. Kept for the next runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los parámetros de los modelos que entrena una ejecución; los valores predeterminados sirven para la mayoría de las escenas. Se conservan para las siguientes ejecuciones.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Model parameters</source>
        <translation>Parámetros del modelo</translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation>Árbol: profundidad máxima</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: the deepest a leaf may lie below the root (OpenCV grows at most 25 levels).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Árbol de decisión: la mayor profundidad a la que puede estar una hoja bajo la raíz (OpenCV construye como mucho 25 niveles).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation>Árbol: mínimo de muestras por nodo</translation>
    </message>
    <message>
        <source>&lt;p&gt;Decision tree: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Árbol de decisión: un nodo con menos muestras de entrenamiento no se divide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation>Bosque: número de árboles</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of trees it grows. A pixel is presence where at least half of them say so.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bosque aleatorio: el número de árboles que crea. Un píxel es presencia donde al menos la mitad de ellos lo indica.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation>Bosque: profundidad máxima</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the deepest a leaf of each tree may lie below its root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bosque aleatorio: la mayor profundidad a la que puede estar una hoja de cada árbol bajo su raíz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation>Bosque: mínimo de muestras por nodo</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: a node with fewer training samples is not split.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bosque aleatorio: un nodo con menos muestras de entrenamiento no se divide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: bands tried per split</source>
        <translation>Bosque: bandas probadas por división</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the number of bands drawn at random for each split, at most the band count; 0 tries the square root of the band count.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bosque aleatorio: el número de bandas extraídas al azar para cada división, como mucho el número de bandas; 0 prueba la raíz cuadrada del número de bandas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation>Bosque: semilla aleatoria</translation>
    </message>
    <message>
        <source>&lt;p&gt;Random forest: the seed of its random draws of samples and bands. The same seed and inputs give the same forest and map in every run.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bosque aleatorio: la semilla de sus extracciones aleatorias de muestras y bandas. La misma semilla y las mismas entradas dan el mismo bosque y el mismo mapa en cada ejecución.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Accuracy: validation folds</source>
        <translation>Exactitud: pliegues de validación</translation>
    </message>
    <message>
        <source>&lt;p&gt;The accuracy estimate in NAME_report.json: the training samples are split into this many folds, all samples of one training feature in one fold, and each fold is scored by a model trained on the others (2 to 100; off: no estimate). The map itself is always classified by the model trained on all samples. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La estimación de la exactitud en NAME_report.json: las muestras de entrenamiento se reparten en este número de pliegues, todas las muestras de un objeto de entrenamiento en el mismo pliegue, y cada pliegue se evalúa con un modelo entrenado con los demás (de 2 a 100; desactivado: sin estimación). El mapa en sí siempre lo clasifica el modelo entrenado con todas las muestras. No se usa con un modelo guardado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Independent validation layers: features drawn apart from the training layers, sampled like them but never trained on. The map is scored on them in NAME_report.json and in the report shown after the run. Empty: no validation part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Capas de validación independientes: objetos espaciales tomados aparte de las capas de entrenamiento, muestreados como ellas pero nunca usados para entrenar. El mapa se evalúa con ellas en NAME_report.json y en el informe que se muestra tras la ejecución. Vacías: sin parte de validación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Presence validation layer</source>
        <translation>Capa de validación de presencia</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be present, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La capa vectorial cuyos objetos espaciales marcan dónde se sabe que la clase está presente, para evaluar el mapa con ella (cifras de validación en NAME_report.json). Nunca se usa para entrenar; su archivo solo se lee. Déjela vacía si no hay ninguna. No se usa con un modelo guardado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Absence validation layer</source>
        <translation>Capa de validación de ausencia</translation>
    </message>
    <message>
        <source>&lt;p&gt;The vector layer whose features mark where the class is known to be absent, to score the map on (validation figures in NAME_report.json). Never trained on; its file is only read. Leave empty for none. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La capa vectorial cuyos objetos espaciales marcan dónde se sabe que la clase está ausente, para evaluar el mapa con ella (cifras de validación en NAME_report.json). Nunca se usa para entrenar; su archivo solo se lee. Déjela vacía si no hay ninguna. No se usa con un modelo guardado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Progress of the stage under way.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Progreso de la etapa en curso.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Stages of the run done.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Etapas de la ejecución completadas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on a presence layer and an absence layer: the map answers one yes-or-no question, 1 where the class is present and 0 where it is absent.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entrenar con una capa de presencia y una capa de ausencia: el mapa responde a una única pregunta de sí o no, 1 donde la clase está presente y 0 donde está ausente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Presence and absence layers</source>
        <translation>Capas de presencia y de ausencia</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on layers whose features each hold their class in a field (whole-number codes 0 to 254, or names, which get the codes 1, 2, ... in sorted order): the map holds every class, with a colour table and the class names in its legend.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entrenar con capas cuyos objetos espaciales contienen cada uno su clase en un campo (códigos enteros de 0 a 254, o nombres, que reciben los códigos 1, 2, ... en orden alfabético): el mapa contiene todas las clases, con una tabla de colores y los nombres de las clases en su leyenda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Layers with a class field</source>
        <translation>Capas con un campo de clase</translation>
    </message>
    <message>
        <source>Training layers</source>
        <translation>Capas de entrenamiento</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the vector layers whose points, lines or polygons mark the classes; each feature&apos;s class is read from the class field below, and a feature whose class is empty is skipped. Their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Marque las capas vectoriales cuyos puntos, líneas o polígonos marcan las clases; la clase de cada objeto espacial se lee del campo de clase de abajo, y se omite un objeto espacial cuya clase esté vacía. Sus archivos solo se leen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Class field</source>
        <translation>Campo de clase</translation>
    </message>
    <message>
        <source>&lt;p&gt;The field that holds each training feature&apos;s class: one of the whole-number or text fields every checked layer has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El campo que contiene la clase de cada objeto espacial de entrenamiento: uno de los campos de números enteros o de texto que tienen todas las capas marcadas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Train on an equal number of samples of every class: as many as the smallest class has, an even random subset of the larger classes drawn with the random seed. Kept for the next runs.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Entrenar con el mismo número de muestras de cada clase: tantas como tiene la clase más pequeña, con un subconjunto aleatorio uniforme de las clases mayores extraído con la semilla aleatoria. Se conserva para las próximas ejecuciones.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Balance classes</source>
        <translation>Equilibrar las clases</translation>
    </message>
    <message>
        <source>Validation layers</source>
        <translation>Capas de validación</translation>
    </message>
    <message>
        <source>&lt;p&gt;Check the vector layers whose features hold their known class in a field, to score the map on (validation figures in NAME_report.json). Never trained on; their files are only read. None checked: no validation part. Not used with a saved model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Marque las capas vectoriales cuyos objetos espaciales contienen su clase conocida en un campo, para evaluar el mapa con ellas (cifras de validación en NAME_report.json). Nunca se entrena con ellas; sus archivos solo se leen. Ninguna marcada: sin parte de validación. No se usan con un modelo guardado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Validation class field</source>
        <translation>Campo de clase de validación</translation>
    </message>
    <message>
        <source>&lt;p&gt;The field that holds each validation feature&apos;s class, by default the training layers&apos; class field: one of the whole-number or text fields every checked validation layer has.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El campo que contiene la clase de cada objeto espacial de validación, de forma predeterminada el campo de clase de las capas de entrenamiento: uno de los campos de números enteros o de texto que tienen todas las capas de validación marcadas.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ClassifyAlgorithm</name>
    <message>
        <source>Classify raster from presence and absence layers</source>
        <translation>Clasificar un ráster a partir de capas de presencia y de ausencia</translation>
    </message>
    <message>
        <source>Presence layers (class 1)</source>
        <translation>Capas de presencia (clase 1)</translation>
    </message>
    <message>
        <source>Absence layers (class 0)</source>
        <translation>Capas de ausencia (clase 0)</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>Algoritmo</translation>
    </message>
    <message>
        <source>Decision tree</source>
        <translation>Árbol de decisión</translation>
    </message>
    <message>
        <source>Random forest</source>
        <translation>Bosque aleatorio</translation>
    </message>
    <message>
        <source>Classified raster</source>
        <translation>Ráster clasificado</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Ráster generalizado</translation>
    </message>
    <message>
        <source>Decision tree file</source>
        <translation>Archivo del árbol de decisión</translation>
    </message>
    <message>
        <source>Random forest file</source>
        <translation>Archivo del bosque aleatorio</translation>
    </message>
    <message>
        <source>Training points</source>
        <translation>Puntos de entrenamiento</translation>
    </message>
    <message>
        <source>Accuracy report (NAME_report.json)</source>
        <translation>Informe de exactitud (NAME_report.json)</translation>
    </message>
    <message>
        <source>Accuracy summary</source>
        <translation>Resumen de exactitud</translation>
    </message>
    <message>
        <source>Presence probability</source>
        <translation>Probabilidad de presencia</translation>
    </message>
    <message>
        <source>Presence samples</source>
        <translation>Muestras de presencia</translation>
    </message>
    <message>
        <source>Absence samples</source>
        <translation>Muestras de ausencia</translation>
    </message>
    <message>
        <source>Classified %1 with the model %2.</source>
        <translation>Se clasificó %1 con el modelo %2.</translation>
    </message>
    <message>
        <source>Classified %1 from %2 presence and %3 absence samples.</source>
        <translation>Se clasificó %1 a partir de %2 muestras de presencia y %3 de ausencia.</translation>
    </message>
    <message>
        <source>Tree: maximum depth</source>
        <translation>Árbol: profundidad máxima</translation>
    </message>
    <message>
        <source>Decision tree: the deepest a branch grows.</source>
        <translation>Árbol de decisión: la mayor profundidad que alcanza una rama.</translation>
    </message>
    <message>
        <source>Tree: minimum samples per node</source>
        <translation>Árbol: mínimo de muestras por nodo</translation>
    </message>
    <message>
        <source>Decision tree: a node with fewer training samples is not split.</source>
        <translation>Árbol de decisión: un nodo con menos muestras de entrenamiento no se divide.</translation>
    </message>
    <message>
        <source>Forest: number of trees</source>
        <translation>Bosque: número de árboles</translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows.</source>
        <translation>Bosque aleatorio: el número de árboles que crea.</translation>
    </message>
    <message>
        <source>Forest: maximum depth</source>
        <translation>Bosque: profundidad máxima</translation>
    </message>
    <message>
        <source>Random forest: the deepest a branch of each tree grows.</source>
        <translation>Bosque aleatorio: la mayor profundidad que alcanza una rama de cada árbol.</translation>
    </message>
    <message>
        <source>Forest: minimum samples per node</source>
        <translation>Bosque: mínimo de muestras por nodo</translation>
    </message>
    <message>
        <source>Random forest: a node with fewer training samples is not split.</source>
        <translation>Bosque aleatorio: un nodo con menos muestras de entrenamiento no se divide.</translation>
    </message>
    <message>
        <source>Forest: bands per split</source>
        <translation>Bosque: bandas por división</translation>
    </message>
    <message>
        <source>Random forest: the bands drawn at random and tried at each split; 0 takes the square root of the band count.</source>
        <translation>Bosque aleatorio: las bandas extraídas al azar y probadas en cada división; 0 toma la raíz cuadrada del número de bandas.</translation>
    </message>
    <message>
        <source>Forest: random seed</source>
        <translation>Bosque: semilla aleatoria</translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest.</source>
        <translation>Bosque aleatorio: la semilla de sus extracciones aleatorias; la misma semilla da el mismo bosque.</translation>
    </message>
    <message>
        <source>Rasters</source>
        <translation>Ráster</translation>
    </message>
    <message>
        <source>The rasters to classify; several are stacked band by band, in the order given, into one raster of all their bands.</source>
        <translation>Los ráster que se van a clasificar; si hay varios, se apilan banda a banda, en el orden indicado, en un ráster con todas sus bandas.</translation>
    </message>
    <message>
        <source>The model trained on the samples: one decision tree, or a random forest of trees each grown on its own draw of the samples.</source>
        <translation>El modelo entrenado con las muestras: un árbol de decisión, o un bosque aleatorio de árboles, cada uno crecido con su propia extracción de las muestras.</translation>
    </message>
    <message>
        <source>Discrete class labels (tree)</source>
        <translation>Etiquetas de clase discretas (árbol)</translation>
    </message>
    <message>
        <source>Save the training points</source>
        <translation>Guardar los puntos de entrenamiento</translation>
    </message>
    <message>
        <source>Writes the training samples with their band values and class beside the output as NAME_train_points.shp.</source>
        <translation>Escribe las muestras de entrenamiento, con sus valores de banda y su clase, junto a la salida como NAME_train_points.shp.</translation>
    </message>
    <message>
        <source>Generalise the result</source>
        <translation>Generalizar el resultado</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Tamaño del núcleo</translation>
    </message>
    <message>
        <source>Validation presence layers</source>
        <translation>Capas de validación de presencia</translation>
    </message>
    <message>
        <source>Validation absence layers</source>
        <translation>Capas de validación de ausencia</translation>
    </message>
    <message>
        <source>Layers the map is scored on in the accuracy report (NAME_report.json), never trained on.</source>
        <translation>Capas con las que se evalúa el mapa en el informe de exactitud (NAME_report.json); nunca se usan para entrenar.</translation>
    </message>
    <message>
        <source>Cross-validation folds</source>
        <translation>Pliegues de validación cruzada</translation>
    </message>
    <message>
        <source>The folds of the cross-validation that estimates the accuracy, grouped by training feature; 0 for no estimate.</source>
        <translation>Los pliegues de la validación cruzada que estima la exactitud, agrupados por objeto de entrenamiento; 0 para no estimarla.</translation>
    </message>
    <message>
        <source>The one-band 8-bit GeoTIFF of the predictions; the other files go beside it under its base name.</source>
        <translation>El GeoTIFF de una banda de 8 bits con las predicciones; los demás archivos se escriben a su lado con su nombre base.</translation>
    </message>
    <message>
        <source>classification,decision tree,random forest,presence,absence,train,supervised,land cover,class field,classes</source>
        <translation>clasificación,árbol de decisión,bosque aleatorio,presencia,ausencia,entrenar,supervisada,cobertura del suelo,campo de clase,clases</translation>
    </message>
    <message>
        <source>Vector layers marking where the class is present: every band value under their points, lines and polygons is a training sample of class 1. Leave empty for a run from layers with a class field.</source>
        <translation>Capas vectoriales que marcan dónde está presente la clase: cada valor de banda bajo sus puntos, líneas y polígonos es una muestra de entrenamiento de la clase 1. Déjelo vacío para una ejecución a partir de capas con un campo de clase.</translation>
    </message>
    <message>
        <source>Vector layers marking where the class is absent: every band value under their points, lines and polygons is a training sample of class 0. Leave empty for a run from layers with a class field.</source>
        <translation>Capas vectoriales que marcan dónde está ausente la clase: cada valor de banda bajo sus puntos, líneas y polígonos es una muestra de entrenamiento de la clase 0. Déjelo vacío para una ejecución a partir de capas con un campo de clase.</translation>
    </message>
    <message>
        <source>Training layers (class field)</source>
        <translation>Capas de entrenamiento (campo de clase)</translation>
    </message>
    <message>
        <source>Instead of presence and absence layers: vector layers whose features each hold their class in the class field, for a map of all their classes.</source>
        <translation>En lugar de capas de presencia y de ausencia: capas vectoriales cuyos objetos espaciales contienen cada uno su clase en el campo de clase, para un mapa de todas sus clases.</translation>
    </message>
    <message>
        <source>Class field</source>
        <translation>Campo de clase</translation>
    </message>
    <message>
        <source>The field of the training layers holding each feature&apos;s class: whole numbers 0 to 254, kept as the class codes, or text names, coded 1, 2, ... in sorted order.</source>
        <translation>El campo de las capas de entrenamiento que contiene la clase de cada objeto espacial: números enteros de 0 a 254, que se conservan como códigos de clase, o nombres de texto, codificados 1, 2, ... por orden.</translation>
    </message>
    <message>
        <source>Decision tree: the leaves hold classes (checked) or the share of presence samples (a regression tree, for presence and absence runs only).</source>
        <translation>Árbol de decisión: las hojas contienen clases (marcado) o la proporción de muestras de presencia (un árbol de regresión, solo para ejecuciones de presencia y ausencia).</translation>
    </message>
    <message>
        <source>Also writes NAME_smooth.tif, the result median-filtered (a map of classes: majority-filtered) with the kernel size below.</source>
        <translation>Escribe además NAME_smooth.tif, el resultado filtrado por la mediana (en un mapa de clases: por la mayoría) con el tamaño de núcleo indicado abajo.</translation>
    </message>
    <message>
        <source>The width in pixels of the median (or majority) filter of the generalisation.</source>
        <translation>El ancho en píxeles del filtro de mediana (o de mayoría) de la generalización.</translation>
    </message>
    <message>
        <source>Validation layers (class field)</source>
        <translation>Capas de validación (campo de clase)</translation>
    </message>
    <message>
        <source>Layers with a class field the map of a run from a class field is scored on in the accuracy report, never trained on.</source>
        <translation>Capas con un campo de clase con las que se evalúa en el informe de exactitud el mapa de una ejecución a partir de un campo de clase; nunca se usan para entrenar.</translation>
    </message>
    <message>
        <source>Validation class field</source>
        <translation>Campo de clase de validación</translation>
    </message>
    <message>
        <source>The field of the validation layers holding each feature&apos;s class; empty: the training layers&apos; class field.</source>
        <translation>El campo de las capas de validación que contiene la clase de cada objeto espacial; vacío: el campo de clase de las capas de entrenamiento.</translation>
    </message>
    <message>
        <source>Balance the classes</source>
        <translation>Equilibrar las clases</translation>
    </message>
    <message>
        <source>Trains on an equal number of samples of every class: an even random subset of the larger classes, drawn with the seed.</source>
        <translation>Entrena con el mismo número de muestras de cada clase: un subconjunto aleatorio uniforme de las clases más grandes, extraído con la semilla.</translation>
    </message>
    <message>
        <source>Also writes NAME_probability.tif: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value); for a map of classes one band per class, named after it.</source>
        <translation>Escribe además NAME_probability.tif: en cada píxel, el porcentaje de árboles del bosque que votan presencia, o de presencia entre las muestras de entrenamiento de la hoja del árbol (0-100; 255 donde el mapa no tiene valor); para un mapa de clases, una banda por clase, con su nombre.</translation>
    </message>
    <message>
        <source>Map style (NAME.qml)</source>
        <translation>Estilo del mapa (NAME.qml)</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Clases</translation>
    </message>
    <message>
        <source>Classified %1 into %2 classes from their samples: %3.</source>
        <translation>Se clasificó %1 en %2 clases a partir de sus muestras: %3.</translation>
    </message>
    <message>
        <source>Trains a decision tree or a random forest on band values under vector layers and predicts every pixel into a one-band 8-bit GeoTIFF with the input&apos;s grid. Several rasters are stacked band by band first.

Two kinds of run. From presence and absence layers: the band values under the presence layers are samples of class 1, those under the absence layers of class 0, and the map answers that one question. From training layers with a class field (&quot;Training layers (class field)&quot; and &quot;Class field&quot;, with no presence or absence layer): each feature&apos;s class is its value of the field, whole numbers 0 to 254 kept as the class codes or text names coded 1, 2, ... in sorted order; features without a class are skipped and counted in the report. The map then holds the class codes (255 where there is no data) with a colour table and the classes&apos; names, and NAME.qml beside it gives QGIS the same look. Its validation layers take a class field too (&quot;Validation class field&quot;, else the training&apos;s), and &quot;Balance the classes&quot; trains on as many samples of each class.

Beside the output NAME.tif it writes, as the Arbolux dialog does: NAME_tree.yaml (decision tree runs) or NAME_forest.yaml (random forest runs), removing the other kind&apos;s model an earlier run left there; NAME_report.json, the accuracy report (cross-validation folds and validation layers), with its tables NAME_confusion.csv and NAME_accuracy.csv and its page NAME_report.html (the Results Viewer opens it); NAME_train_points.shp (&quot;Save the training points&quot;), NAME_smooth.tif (&quot;Generalise the result&quot;: the median of a presence and absence map, the majority of a map of classes) and NAME_probability.tif (&quot;Presence probability&quot;: one band of presence, or one band per class). The files are put in place only when the whole run succeeds; a failed or cancelled run leaves earlier files as they were.

A run is refused before any raster is read when a layer is given on both sides or twice, or as training and validation layer with a class field; and before training when more than half of a class&apos;s samples lie on pixels sampled for another class.

The model parameters are among the advanced parameters; each parameter&apos;s tooltip says what it does.</source>
        <translation>Entrena un árbol de decisión o un bosque aleatorio con los valores de las bandas bajo capas vectoriales y predice cada píxel en un GeoTIFF de una banda de 8 bits con la malla de la entrada. Si hay varios ráster, primero se apilan banda a banda.

Dos tipos de ejecución. Desde capas de presencia y de ausencia: los valores de las bandas bajo las capas de presencia son muestras de la clase 1, los que están bajo las capas de ausencia de la clase 0, y el mapa responde a esa única pregunta. Desde capas de entrenamiento con un campo de clase («Capas de entrenamiento (campo de clase)» y «Campo de clase», sin capa de presencia ni de ausencia): la clase de cada objeto espacial es su valor del campo, con los números enteros de 0 a 254 conservados como códigos de clase o los nombres de texto codificados 1, 2, ... en orden alfabético; los objetos espaciales sin clase se omiten y se cuentan en el informe. El mapa contiene entonces los códigos de clase (255 donde no hay datos) con una tabla de colores y los nombres de las clases, y NAME.qml junto a él da a QGIS el mismo aspecto. Sus capas de validación también usan un campo de clase («Campo de clase de validación», si no el del entrenamiento), y «Equilibrar las clases» entrena con el mismo número de muestras de cada clase.

Junto a la salida NAME.tif escribe, como hace el diálogo de Arbolux: NAME_tree.yaml (ejecuciones con árbol de decisión) o NAME_forest.yaml (ejecuciones con bosque aleatorio), eliminando el modelo del otro tipo que una ejecución anterior dejó allí; NAME_report.json, el informe de exactitud (pliegues de validación cruzada y capas de validación), con sus tablas NAME_confusion.csv y NAME_accuracy.csv y su página NAME_report.html (el visor de resultados la abre); NAME_train_points.shp («Guardar los puntos de entrenamiento»), NAME_smooth.tif («Generalizar el resultado»: la mediana de un mapa de presencia y ausencia, la mayoría de un mapa de clases) y NAME_probability.tif («Probabilidad de presencia»: una banda de presencia, o una banda por clase). Los archivos se colocan en su sitio solo cuando toda la ejecución tiene éxito; una ejecución fallida o cancelada deja los archivos anteriores como estaban.

Una ejecución se rechaza antes de leer ningún ráster cuando una capa se indica en ambos lados o dos veces, o como capa de entrenamiento y de validación con un campo de clase; y antes del entrenamiento cuando más de la mitad de las muestras de una clase caen en píxeles muestreados para otra clase.

Los parámetros del modelo están entre los parámetros avanzados; la información sobre herramientas de cada parámetro explica lo que hace.</translation>
    </message>
    <message>
        <source>Accuracy report page (NAME_report.html)</source>
        <translation>Página del informe de exactitud (NAME_report.html)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>odd, %1</source>
        <translation>impar, %1</translation>
    </message>
    <message>
        <source>0 or %1</source>
        <translation>0 o %1</translation>
    </message>
    <message>
        <source>Raster to classify; repeat it to stack the bands of several rasters.</source>
        <translation>Ráster que se va a clasificar; repítalo para apilar las bandas de varios ráster.</translation>
    </message>
    <message>
        <source>Vector layer marking presence (class 1): a file, or PATH|layername=NAME; repeatable.</source>
        <translation>Capa vectorial que marca la presencia (clase 1): un archivo, o PATH|layername=NAME; se puede repetir.</translation>
    </message>
    <message>
        <source>Vector layer marking absence (class 0): a file, or PATH|layername=NAME; repeatable.</source>
        <translation>Capa vectorial que marca la ausencia (clase 0): un archivo, o PATH|layername=NAME; se puede repetir.</translation>
    </message>
    <message>
        <source>Vector layer whose features (points, lines or polygons) hold their class in --class-field: a file, or PATH|layername=NAME; repeatable. The map then holds all their classes instead of presence and absence.</source>
        <translation>Capa vectorial cuyos objetos espaciales (puntos, líneas o polígonos) contienen su clase en --class-field: un archivo, o PATH|layername=NAME; se puede repetir. El mapa contiene entonces todas sus clases en lugar de presencia y ausencia.</translation>
    </message>
    <message>
        <source>The field of the --training layers holding each feature&apos;s class: whole numbers 0..254, kept as the map&apos;s codes, or text names, numbered 1..K in the order of their Unicode code points. Features whose class is empty are left out and counted in the report.</source>
        <translation>El campo de las capas --training que contiene la clase de cada objeto espacial: números enteros 0..254, que se conservan como códigos del mapa, o nombres de texto, numerados 1..K en el orden de sus puntos de código Unicode. Los objetos con la clase vacía se omiten y se cuentan en el informe.</translation>
    </message>
    <message>
        <source>Output GeoTIFF (&quot;.tif&quot; is appended when missing).</source>
        <translation>GeoTIFF de salida (se añade «.tif» si falta).</translation>
    </message>
    <message>
        <source>dtree (decision tree, the default) or rtrees (random forest).</source>
        <translation>dtree (árbol de decisión, el predeterminado) o rtrees (bosque aleatorio).</translation>
    </message>
    <message>
        <source>Decision tree: output values are discrete class labels (the default).</source>
        <translation>Árbol de decisión: los valores de salida son etiquetas de clase discretas (predeterminado).</translation>
    </message>
    <message>
        <source>Decision tree: treat band values and output as continuous (regression).</source>
        <translation>Árbol de decisión: tratar los valores de banda y la salida como continuos (regresión).</translation>
    </message>
    <message>
        <source>Maximum depth of the tree, or of each tree of the forest (%1; default %2 for the tree, %3 for the forest).</source>
        <translation>Profundidad máxima del árbol, o de cada árbol del bosque (%1; predeterminada %2 para el árbol, %3 para el bosque).</translation>
    </message>
    <message>
        <source>A node with fewer training samples is not split (%1; default %2 for the tree, %3 for the forest).</source>
        <translation>Un nodo con menos muestras de entrenamiento no se divide (%1; predeterminado %2 para el árbol, %3 para el bosque).</translation>
    </message>
    <message>
        <source>Random forest: the number of trees it grows (%1; default %2).</source>
        <translation>Bosque aleatorio: el número de árboles que crea (%1; predeterminado %2).</translation>
    </message>
    <message>
        <source>Random forest: the bands tried at each split (%1, at most the band count; default %2, the square root of the band count).</source>
        <translation>Bosque aleatorio: las bandas probadas en cada división (%1, como mucho el número de bandas; predeterminado %2, la raíz cuadrada del número de bandas).</translation>
    </message>
    <message>
        <source>Random forest: the seed of its random draws; the same seed gives the same forest (%1; default %2).</source>
        <translation>Bosque aleatorio: la semilla de sus extracciones aleatorias; la misma semilla da el mismo bosque (%1; predeterminada %2).</translation>
    </message>
    <message>
        <source>Apply this tree or forest file that an earlier run saved (NAME_tree.yaml, NAME_forest.yaml) instead of training a model: --presence and --absence are not needed. The raster must have the bands, in the same order, of the one the model was trained on.</source>
        <translation>Aplicar este archivo de árbol o de bosque que guardó una ejecución anterior (NAME_tree.yaml, NAME_forest.yaml) en lugar de entrenar un modelo: no hacen falta --presence ni --absence. El ráster debe tener las bandas, en el mismo orden, de aquel con el que se entrenó el modelo.</translation>
    </message>
    <message>
        <source>Also write &quot;_smooth.tif&quot;, the result generalised with a K x K median filter (K %1).</source>
        <translation>Escribir además «_smooth.tif», el resultado generalizado con un filtro de mediana de K x K (K %1).</translation>
    </message>
    <message>
        <source>Classify (and smooth) only this window of the raster: column and row of its top-left pixel, its width and height. The output is georeferenced to the window; windows put together give the whole raster&apos;s files.</source>
        <translation>Clasificar (y suavizar) solo esta ventana del ráster: columna y fila de su píxel superior izquierdo, su ancho y su alto. La salida se georreferencia a la ventana; las ventanas unidas dan los archivos del ráster completo.</translation>
    </message>
    <message>
        <source>Save the training points as &quot;_train_points.shp&quot;.</source>
        <translation>Guardar los puntos de entrenamiento como «_train_points.shp».</translation>
    </message>
    <message>
        <source>Estimate the accuracy by K-fold cross-validation grouped by training feature (%1; default %2; 0 for no estimate).</source>
        <translation>Estimar la exactitud por validación cruzada de K pliegues agrupada por objeto de entrenamiento (%1; predeterminado %2; 0 para no estimarla).</translation>
    </message>
    <message>
        <source>Vector layer of presence the map is scored on, never trained on; repeatable.</source>
        <translation>Capa vectorial de presencia con la que se evalúa el mapa, nunca usada para entrenar; se puede repetir.</translation>
    </message>
    <message>
        <source>Vector layer of absence the map is scored on, never trained on; repeatable.</source>
        <translation>Capa vectorial de ausencia con la que se evalúa el mapa, nunca usada para entrenar; se puede repetir.</translation>
    </message>
    <message>
        <source>Vector layer with a class field the map of a --training run is scored on, never trained on; repeatable.</source>
        <translation>Capa vectorial con un campo de clase con la que se evalúa el mapa de una ejecución --training, nunca usada para entrenar; se puede repetir.</translation>
    </message>
    <message>
        <source>The class field of the --validate layers (default: the --class-field).</source>
        <translation>El campo de clase de las capas --validate (predeterminado: el de --class-field).</translation>
    </message>
    <message>
        <source>Train on an equal number of samples of every class: as many as the smallest class has (at most --max-samples), an even random subset of the larger classes drawn with the run&apos;s seed (--seed, or its default).</source>
        <translation>Entrenar con el mismo número de muestras de cada clase: tantas como tiene la clase más pequeña (como mucho --max-samples), un subconjunto aleatorio uniforme de las clases más grandes extraído con la semilla de la ejecución (--seed, o su valor predeterminado).</translation>
    </message>
    <message>
        <source>Also write &quot;_probability.tif&quot;: per pixel the percentage of the forest&apos;s trees voting presence, or of presence among the training samples in the tree&apos;s leaf (0-100; 255 where the map has no value).</source>
        <translation>Escribir además «_probability.tif»: en cada píxel, el porcentaje de árboles del bosque que votan presencia, o de presencia entre las muestras de entrenamiento de la hoja del árbol (0-100; 255 donde el mapa no tiene valor).</translation>
    </message>
    <message>
        <source>Only train the model and save it at the output&apos;s name (NAME_tree.yaml or NAME_forest.yaml, with NAME_report.json), without classifying the raster; --model then applies it, for example to every tile of a large mosaic.</source>
        <translation>Solo entrenar el modelo y guardarlo con el nombre de la salida (NAME_tree.yaml o NAME_forest.yaml, con NAME_report.json), sin clasificar el ráster; después --model lo aplica, por ejemplo a cada tesela de un mosaico grande.</translation>
    </message>
    <message>
        <source>No-data value for input bands that have none (such pixels are not sampled and get 255 in the map); &quot;none&quot; ignores the %1 setting.</source>
        <translation>Valor sin datos de las bandas de entrada que no tienen ninguno (esos píxeles no se muestrean y reciben 255 en el mapa); «none» ignora el ajuste %1.</translation>
    </message>
    <message>
        <source>Most training samples per class (default %1, or the %2 setting); a class with more is trained on an even random subset, the same on every run. 0: no limit.</source>
        <translation>Máximo de muestras de entrenamiento por clase (predeterminado %1, o el ajuste %2); una clase con más se entrena con un subconjunto aleatorio uniforme, el mismo en cada ejecución. 0: sin límite.</translation>
    </message>
    <message>
        <source>Print no progress and no summary.</source>
        <translation>No mostrar el progreso ni el resumen.</translation>
    </message>
    <message>
        <source>Also print the run&apos;s diagnostic lines.</source>
        <translation>Mostrar además las líneas de diagnóstico de la ejecución.</translation>
    </message>
    <message>
        <source>Classifies rasters with a decision tree or a random forest trained on presence and absence layers, or on layers whose features hold their class in a field, and writes a one-band 8-bit GeoTIFF of the predictions.</source>
        <translation>Clasifica ráster con un árbol de decisión o un bosque aleatorio entrenado con capas de presencia y de ausencia, o con capas cuyos objetos espaciales contienen su clase en un campo, y escribe un GeoTIFF de una banda de 8 bits con las predicciones.</translation>
    </message>
    <message>
        <source>--window takes four whole numbers: XOFF YOFF (%1 or more) XSIZE YSIZE (%2 or more).</source>
        <translation>--window admite cuatro números enteros: XOFF YOFF (%1 o más) XSIZE YSIZE (%2 o más).</translation>
    </message>
    <message>
        <source>--training takes layers with a class field and %1 presence or absence layers: a run is trained from one kind. Leave out %1, or --training.</source>
        <translation>--training admite capas con un campo de clase y %1 capas de presencia o de ausencia: una ejecución se entrena con un solo tipo. Quite %1, o --training.</translation>
    </message>
    <message>
        <source>--training needs --class-field NAME, the field that holds each feature&apos;s class.</source>
        <translation>--training necesita --class-field NAME, el campo que contiene la clase de cada objeto espacial.</translation>
    </message>
    <message>
        <source>--no-discrete trains a regression tree, and a run from --training layers trains a classifier of their classes: leave out --no-discrete.</source>
        <translation>--no-discrete entrena un árbol de regresión, y una ejecución a partir de capas --training entrena un clasificador de sus clases: quite --no-discrete.</translation>
    </message>
    <message>
        <source>%1 scores a presence and absence run: score a run from --training layers with --validate PATH.</source>
        <translation>%1 evalúa una ejecución de presencia y ausencia: evalúe una ejecución a partir de capas --training con --validate PATH.</translation>
    </message>
    <message>
        <source>--class-field names the class field of the --training layers: add --training PATH, or leave out --class-field.</source>
        <translation>--class-field nombra el campo de clase de las capas --training: añada --training PATH, o quite --class-field.</translation>
    </message>
    <message>
        <source>--validate takes layers with a class field, which score a run from --training layers: score a presence and absence run with --validate-presence and --validate-absence.</source>
        <translation>--validate admite capas con un campo de clase, que evalúan una ejecución a partir de capas --training: evalúe una ejecución de presencia y ausencia con --validate-presence y --validate-absence.</translation>
    </message>
    <message>
        <source>--validate-class-field names the class field of the --validate layers: add --validate PATH, or leave out --validate-class-field.</source>
        <translation>--validate-class-field nombra el campo de clase de las capas --validate: añada --validate PATH, o quite --validate-class-field.</translation>
    </message>
    <message>
        <source>%1 takes the name of a field.</source>
        <translation>%1 admite el nombre de un campo.</translation>
    </message>
    <message>
        <source>No raster given: use --raster PATH.</source>
        <translation>No se indicó ningún ráster: use --raster PATH.</translation>
    </message>
    <message>
        <source>No output file given: use --output PATH.</source>
        <translation>No se indicó ningún archivo de salida: use --output PATH.</translation>
    </message>
    <message>
        <source>--output %1 names a folder: give the output file&apos;s name, such as %2.</source>
        <translation>--output %1 nombra una carpeta: indique el nombre del archivo de salida, como %2.</translation>
    </message>
    <message>
        <source>--train-only writes no classified raster: leave out %1.</source>
        <translation>--train-only no escribe ningún ráster clasificado: quite %1.</translation>
    </message>
    <message>
        <source>--model takes the path of a tree or forest file.</source>
        <translation>--model admite la ruta de un archivo de árbol o de bosque.</translation>
    </message>
    <message>
        <source>%1 is for training a model, and --model applies a saved one: leave out %1.</source>
        <translation>%1 sirve para entrenar un modelo, y --model aplica uno guardado: quite %1.</translation>
    </message>
    <message>
        <source>Presense or absence layer(s) are not specified: use --presence PATH and --absence PATH.</source>
        <translation>No se han indicado las capas de presencia o de ausencia: use --presence PATH y --absence PATH.</translation>
    </message>
    <message>
        <source>Unknown algorithm &quot;%1&quot;: use dtree or rtrees.</source>
        <translation>Algoritmo desconocido «%1»: use dtree o rtrees.</translation>
    </message>
    <message>
        <source>--discrete and --no-discrete exclude each other.</source>
        <translation>--discrete y --no-discrete se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>%1 is a parameter of the random forest: add --algorithm rtrees, or leave out %1.</source>
        <translation>%1 es un parámetro del bosque aleatorio: añada --algorithm rtrees, o quite %1.</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &quot;%2&quot;.</source>
        <translation>%1 admite un número entero, no «%2».</translation>
    </message>
    <message>
        <source>--window takes one --raster. Stack the rasters into one first (for example with gdalbuildvrt -separate).</source>
        <translation>--window admite un solo --raster. Apile primero los ráster en uno (por ejemplo con gdalbuildvrt -separate).</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>The no-data value &quot;%1&quot; is not a number: use --nodata V with a number, or --nodata none.</source>
        <translation>El valor sin datos «%1» no es un número: use --nodata V con un número, o --nodata none.</translation>
    </message>
    <message>
        <source> with `--algorithm rtrees`</source>
        <translation> con `--algorithm rtrees`</translation>
    </message>
</context>
<context>
    <name>FoldSpinBox</name>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>LayerSelectorDialogBase</name>
    <message>
        <source>Select layers</source>
        <translation>Seleccionar capas</translation>
    </message>
    <message>
        <source>&lt;p&gt;The project&apos;s vector layers. Select the ones to sample for this side (Ctrl+click or Shift+click for several) and press OK; their files are only read.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las capas vectoriales del proyecto. Seleccione las que se muestrearán para este lado (Ctrl+clic o Mayús+clic para varias) y pulse Aceptar; sus archivos solo se leen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot open %1 for writing: %2</source>
        <translation>No se puede abrir %1 para escribir: %2</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>Falló la escritura de %1: %2</translation>
    </message>
    <message>
        <source>The model file %1 cannot be used: %2</source>
        <translation>No se puede usar el archivo de modelo %1: %2</translation>
    </message>
    <message>
        <source>it is not a tree or forest file written by Arbolux.</source>
        <translation>no es un archivo de árbol o de bosque escrito por Arbolux.</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>no existe.</translation>
    </message>
    <message>
        <source>it is not a file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>its last line, which Arbolux writes to tell a complete file, is missing: the file is truncated, or it was not written by this version of Arbolux. Train the model again.</source>
        <translation>falta su última línea, que Arbolux escribe para identificar un archivo completo: el archivo está truncado o no lo escribió esta versión de Arbolux. Entrene el modelo de nuevo.</translation>
    </message>
    <message>
        <source>it was changed or damaged after Arbolux wrote it (its check line does not match its content). Train the model again.</source>
        <translation>se modificó o se dañó después de que Arbolux lo escribiera (su línea de control no coincide con su contenido). Entrene el modelo de nuevo.</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>no se puede leer (%1).</translation>
    </message>
    <message>
        <source>it holds no trained model.</source>
        <translation>no contiene ningún modelo entrenado.</translation>
    </message>
    <message>
        <source>Arbolux</source>
        <translation>Arbolux</translation>
    </message>
    <message>
        <source>Raster classification using decision tree</source>
        <translation>Clasificación de ráster con árbol de decisión</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Vector layer %1 does not exist.</source>
        <translation>La capa vectorial %1 no existe.</translation>
    </message>
    <message>
        <source>%1 holds several layers (%2). Name the one to use: &quot;%1|layername=%3&quot;.</source>
        <translation>%1 contiene varias capas (%2). Indique la que se debe usar: «%1|layername=%3».</translation>
    </message>
    <message>
        <source>Cannot open %1 as a vector layer.</source>
        <translation>No se puede abrir %1 como capa vectorial.</translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark presence or absence.</source>
        <translation>La capa %1 no tiene geometría, así que no puede marcar presencia ni ausencia.</translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation>Se entrenó %1 en %2 s a partir de %3 muestras de presencia y %4 de ausencia.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 presence and %4 absence samples.</source>
        <translation>Se clasificó %1 en %2 s a partir de %3 muestras de presencia y %4 de ausencia.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s with the model %3.</source>
        <translation>Se clasificó %1 en %2 s con el modelo %3.</translation>
    </message>
    <message>
        <source>%1 samples on pixels without data were left out.</source>
        <translation>Se omitieron %1 muestras en píxeles sin datos.</translation>
    </message>
    <message>
        <source>%1 pixels have no data: 255 in the map, its no-data value.</source>
        <translation>%1 píxeles no tienen datos: 255 en el mapa, su valor sin datos.</translation>
    </message>
    <message>
        <source>Raster %1 does not exist.</source>
        <translation>El ráster %1 no existe.</translation>
    </message>
    <message>
        <source>its classes (the node &quot;%1&quot;) do not go with its model.</source>
        <translation>sus clases (el nodo «%1») no corresponden a su modelo.</translation>
    </message>
    <message>
        <source>Layer %1 has no geometry, so it cannot mark where its classes are.</source>
        <translation>La capa %1 no tiene geometría, así que no puede marcar dónde están sus clases.</translation>
    </message>
    <message>
        <source>Trained %1 in %2 s from %3 samples of %4 classes.</source>
        <translation>Se entrenó %1 en %2 s a partir de %3 muestras de %4 clases.</translation>
    </message>
    <message>
        <source>Classified %1 in %2 s from %3 samples of %4 classes.</source>
        <translation>Se clasificó %1 en %2 s a partir de %3 muestras de %4 clases.</translation>
    </message>
    <message>
        <source>it does not hold a model as Arbolux writes it (%1): it was changed after Arbolux wrote it. Train the model again.</source>
        <translation>no contiene un modelo tal como lo escribe Arbolux (%1): se modificó después de que Arbolux lo escribiera. Vuelva a entrenar el modelo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 holds the unknown entry &quot;%2&quot;</source>
        <translation>%1 contiene la entrada desconocida &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>falta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a finite number</source>
        <translation>&quot;%1&quot; no es un número finito</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not list %2 values</source>
        <translation>&quot;%1&quot; no enumera %2 valores</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; contiene un valor que no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a value that is not a finite number</source>
        <translation>&quot;%1&quot; contiene un valor que no es un número finito</translation>
    </message>
    <message>
        <source>the model is not a map of entries</source>
        <translation>el modelo no es un mapa de entradas</translation>
    </message>
    <message>
        <source>the model</source>
        <translation>el modelo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a map of entries</source>
        <translation>&quot;%1&quot; no es un mapa de entradas</translation>
    </message>
    <message>
        <source>the tree</source>
        <translation>el árbol</translation>
    </message>
    <message>
        <source>&quot;trees&quot; does not list the %1 trees of &quot;ntrees&quot;</source>
        <translation>&quot;trees&quot; no enumera los %1 árboles de &quot;ntrees&quot;</translation>
    </message>
    <message>
        <source>tree %1</source>
        <translation>árbol %1</translation>
    </message>
    <message>
        <source>%1 is not a map of entries</source>
        <translation>%1 no es un mapa de entradas</translation>
    </message>
    <message>
        <source>the response&apos;s type in &quot;var_type&quot; does not go with &quot;is_classifier&quot;</source>
        <translation>el tipo de la respuesta en &quot;var_type&quot; no concuerda con &quot;is_classifier&quot;</translation>
    </message>
    <message>
        <source>&quot;var_idx&quot; does not list the bands in order</source>
        <translation>&quot;var_idx&quot; no enumera las bandas en orden</translation>
    </message>
    <message>
        <source>a regression has &quot;class_labels&quot;</source>
        <translation>una regresión tiene &quot;class_labels&quot;</translation>
    </message>
    <message>
        <source>&quot;class_labels&quot; does not list the classifier&apos;s classes</source>
        <translation>&quot;class_labels&quot; no enumera las clases del clasificador</translation>
    </message>
    <message>
        <source>&quot;class_labels&quot; do not ascend</source>
        <translation>&quot;class_labels&quot; no son ascendentes</translation>
    </message>
    <message>
        <source>&quot;cat_ofs&quot; is missing</source>
        <translation>falta &quot;cat_ofs&quot;</translation>
    </message>
    <message>
        <source>&quot;cat_ofs&quot; gives band %1 categories that do not go with its type</source>
        <translation>&quot;cat_ofs&quot; da a la banda %1 categorías que no concuerdan con su tipo</translation>
    </message>
    <message>
        <source>the categories of band %1 in &quot;cat_map&quot; do not ascend</source>
        <translation>las categorías de la banda %1 en &quot;cat_map&quot; no son ascendentes</translation>
    </message>
    <message>
        <source>%1 has no node list</source>
        <translation>%1 no tiene lista de nodos</translation>
    </message>
    <message>
        <source>node %1 of %2</source>
        <translation>nodo %1 de %2</translation>
    </message>
    <message>
        <source>it comes after the tree&apos;s last leaf</source>
        <translation>viene después de la última hoja del árbol</translation>
    </message>
    <message>
        <source>its depth is %1 where its place in the list gives %2</source>
        <translation>su profundidad es %1 cuando su lugar en la lista da %2</translation>
    </message>
    <message>
        <source>it splits deeper than %1 levels</source>
        <translation>divide a más de %1 niveles de profundidad</translation>
    </message>
    <message>
        <source>%1 ends before every split has its two children (the list is cut short)</source>
        <translation>%1 termina antes de que cada división tenga sus dos hijos (la lista está cortada)</translation>
    </message>
    <message>
        <source>it is not a map of entries</source>
        <translation>no es un mapa de entradas</translation>
    </message>
    <message>
        <source>it</source>
        <translation>él</translation>
    </message>
    <message>
        <source>its value is not the label of its class</source>
        <translation>su valor no es la etiqueta de su clase</translation>
    </message>
    <message>
        <source>it does not hold one split</source>
        <translation>no contiene una única división</translation>
    </message>
    <message>
        <source>its split is not a map of entries</source>
        <translation>su división no es un mapa de entradas</translation>
    </message>
    <message>
        <source>its split</source>
        <translation>su división</translation>
    </message>
    <message>
        <source>its split does not hold one of &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>su división no contiene uno de &quot;%1&quot; y &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not list categories of band %2</source>
        <translation>&quot;%1&quot; no enumera categorías de la banda %2</translation>
    </message>
    <message>
        <source>The layer file</source>
        <translation>El archivo de la capa</translation>
    </message>
    <message>
        <source>arbolux-classify: The report could not be written to standard output: %1. It is in %2.</source>
        <translation>arbolux-classify: No se pudo escribir el informe en la salida estándar: %1. Está en %2.</translation>
    </message>
    <message>
        <source>The raster</source>
        <translation>El ráster</translation>
    </message>
</context>
<context>
    <name>RasterStyle</name>
    <message>
        <source>absence</source>
        <translation>ausencia</translation>
    </message>
    <message>
        <source>presence</source>
        <translation>presencia</translation>
    </message>
</context>
<context>
    <name>RunNotice</name>
    <message>
        <source>classified %1 in %2 s</source>
        <translation>%1 clasificado en %2 s</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Shows the accuracy report of the run</source>
        <translation>Muestra el informe de exactitud de la ejecución</translation>
    </message>
    <message>
        <source>Arbolux accuracy report</source>
        <translation>Informe de exactitud de Arbolux</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir informe</translation>
    </message>
</context>
<context>
    <name>RunOptions</name>
    <message>
        <source>%1 must be a whole number of %2%3 or more.</source>
        <translation>%1 debe ser un número entero igual o mayor que %2%3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 debe ser un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must be an odd number from %2 to %3.</source>
        <translation>%1 debe ser un número impar de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4.</source>
        <translation>%1 debe ser 0%2 o de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 debe ser un número.</translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4. %5</source>
        <translation>El valor %1 para %2 está fuera de rango: use de %3 a %4. %5</translation>
    </message>
    <message>
        <source>The value %1 for %2 is out of range: use %3 to %4.</source>
        <translation>El valor %1 para %2 está fuera de rango: use de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 must be 0%2 or from %3 to %4; %5 was given.</source>
        <translation>%1 debe ser 0%2 o de %3 a %4; se indicó %5.</translation>
    </message>
    <message>
        <source>tree: maximum depth</source>
        <translation>árbol: profundidad máxima</translation>
    </message>
    <message>
        <source>the decision tree&apos;s maximum depth</source>
        <translation>la profundidad máxima del árbol de decisión</translation>
    </message>
    <message>
        <source>tree: minimum samples per node (fewer are not split)</source>
        <translation>árbol: mínimo de muestras por nodo (los que tienen menos no se dividen)</translation>
    </message>
    <message>
        <source>the decision tree&apos;s minimum samples per node</source>
        <translation>el mínimo de muestras por nodo del árbol de decisión</translation>
    </message>
    <message>
        <source>forest: number of trees</source>
        <translation>bosque: número de árboles</translation>
    </message>
    <message>
        <source>the random forest&apos;s number of trees</source>
        <translation>el número de árboles del bosque aleatorio</translation>
    </message>
    <message>
        <source>forest: maximum depth</source>
        <translation>bosque: profundidad máxima</translation>
    </message>
    <message>
        <source>the random forest&apos;s maximum depth</source>
        <translation>la profundidad máxima del bosque aleatorio</translation>
    </message>
    <message>
        <source>forest: minimum samples per node</source>
        <translation>bosque: mínimo de muestras por nodo</translation>
    </message>
    <message>
        <source>the random forest&apos;s minimum samples per node</source>
        <translation>el mínimo de muestras por nodo del bosque aleatorio</translation>
    </message>
    <message>
        <source>forest: bands tried per split (0: square root of the band count)</source>
        <translation>bosque: bandas probadas por división (0: raíz cuadrada del número de bandas)</translation>
    </message>
    <message>
        <source>the random forest&apos;s variables per split</source>
        <translation>las variables por división del bosque aleatorio</translation>
    </message>
    <message>
        <source>0 tries the square root of the band count.</source>
        <translation>0 prueba la raíz cuadrada del número de bandas.</translation>
    </message>
    <message>
        <source>at most the band count</source>
        <translation>como mucho el número de bandas</translation>
    </message>
    <message>
        <source>forest: seed of the random draws</source>
        <translation>bosque: semilla de las extracciones aleatorias</translation>
    </message>
    <message>
        <source>the random forest&apos;s seed</source>
        <translation>la semilla del bosque aleatorio</translation>
    </message>
    <message>
        <source>generalisation: kernel size of the median filter</source>
        <translation>generalización: tamaño del núcleo del filtro de mediana</translation>
    </message>
    <message>
        <source>the kernel size</source>
        <translation>el tamaño del núcleo</translation>
    </message>
    <message>
        <source>accuracy estimate: cross-validation folds</source>
        <translation>estimación de la exactitud: pliegues de validación cruzada</translation>
    </message>
    <message>
        <source>the number of validation folds</source>
        <translation>el número de pliegues de validación</translation>
    </message>
    <message>
        <source>no accuracy estimate</source>
        <translation>sin estimación de la exactitud</translation>
    </message>
    <message>
        <source>training: most samples per class (more are thinned to an even random subset)</source>
        <translation>entrenamiento: máximo de muestras por clase (las demás se reducen a un subconjunto aleatorio uniforme)</translation>
    </message>
    <message>
        <source>the most samples per class</source>
        <translation>el máximo de muestras por clase</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>no-data value of input bands that have none</source>
        <translation>valor sin datos de las bandas de entrada que no tienen ninguno</translation>
    </message>
    <message>
        <source>the no-data value</source>
        <translation>el valor sin datos</translation>
    </message>
    <message>
        <source>none: the whole raster</source>
        <translation>ninguna: el ráster completo</translation>
    </message>
    <message>
        <source>window: column of its top-left pixel</source>
        <translation>ventana: columna de su píxel superior izquierdo</translation>
    </message>
    <message>
        <source>the window&apos;s column</source>
        <translation>la columna de la ventana</translation>
    </message>
    <message>
        <source>inside the raster</source>
        <translation>dentro del ráster</translation>
    </message>
    <message>
        <source>window: row of its top-left pixel</source>
        <translation>ventana: fila de su píxel superior izquierdo</translation>
    </message>
    <message>
        <source>the window&apos;s row</source>
        <translation>la fila de la ventana</translation>
    </message>
    <message>
        <source>window: width in pixels</source>
        <translation>ventana: ancho en píxeles</translation>
    </message>
    <message>
        <source>the window&apos;s width</source>
        <translation>el ancho de la ventana</translation>
    </message>
    <message>
        <source>window: height in pixels</source>
        <translation>ventana: alto en píxeles</translation>
    </message>
    <message>
        <source>the window&apos;s height</source>
        <translation>el alto de la ventana</translation>
    </message>
</context>
<context>
    <name>SmoothAlgorithm</name>
    <message>
        <source>Classified raster</source>
        <translation>Ráster clasificado</translation>
    </message>
    <message>
        <source>Kernel size</source>
        <translation>Tamaño del núcleo</translation>
    </message>
    <message>
        <source>Generalised raster</source>
        <translation>Ráster generalizado</translation>
    </message>
    <message>
        <source>The generalised raster %1 would overwrite the classified raster it is made from. Choose another output file.</source>
        <translation>El ráster generalizado %1 sobrescribiría el ráster clasificado del que se obtiene. Elija otro archivo de salida.</translation>
    </message>
    <message>
        <source>Cannot create the generalised raster %1: %2</source>
        <translation>No se puede crear el ráster generalizado %1: %2</translation>
    </message>
    <message>
        <source>The generalisation was cancelled. No file was written.</source>
        <translation>La generalización se canceló. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The classified raster to generalise; its band 1 is read as 8-bit values.</source>
        <translation>El ráster clasificado que se va a generalizar; su banda 1 se lee como valores de 8 bits.</translation>
    </message>
    <message>
        <source>The width in pixels of the median filter of the generalisation.</source>
        <translation>El ancho en píxeles del filtro de mediana de la generalización.</translation>
    </message>
    <message>
        <source>The generalised one-band 8-bit GeoTIFF, on the grid of the classified raster.</source>
        <translation>El GeoTIFF generalizado de una banda de 8 bits, en la malla del ráster clasificado.</translation>
    </message>
    <message>
        <source>Generalise classification</source>
        <translation>Generalizar una clasificación</translation>
    </message>
    <message>
        <source>generalize,generalise,median,majority,smooth,filter,classification,land cover</source>
        <translation>generalizar,generalización,mediana,mayoría,suavizar,filtro,clasificación,cobertura del suelo</translation>
    </message>
    <message>
        <source>Removes isolated pixels from a classified raster. A presence and absence map (no colour table) has every pixel replaced by the median of the k x k pixels around it; a map of classes (a colour table, such as the map of an Arbolux run from layers with a class field) by the class most frequent among them, a tie keeping the pixel&apos;s own class if it is among the most frequent, else the lowest code, and it keeps its colours and class names and gets a QGIS style file (.qml) beside it. Edges are repeated; pixels without data stay so and are not counted. Band 1 is read as 8-bit values; the result is a one-band 8-bit GeoTIFF on the same grid, the file an Arbolux run writes as NAME_smooth.tif.</source>
        <translation>Elimina los píxeles aislados de un ráster clasificado. En un mapa de presencia y ausencia (sin tabla de colores), cada píxel se sustituye por la mediana de los k x k píxeles que lo rodean; en un mapa de clases (con tabla de colores, como el mapa de una ejecución de Arbolux a partir de capas con un campo de clase), por la clase más frecuente entre ellos: en caso de empate, el píxel conserva su propia clase si está entre las más frecuentes y, si no, toma el código más bajo; el mapa conserva sus colores y nombres de clase y recibe a su lado un archivo de estilo de QGIS (.qml). Los bordes se repiten; los píxeles sin datos siguen sin datos y no se cuentan. La banda 1 se lee como valores de 8 bits; el resultado es un GeoTIFF de una banda de 8 bits en la misma malla, el archivo que una ejecución de Arbolux escribe como NAME_smooth.tif.</translation>
    </message>
    <message>
        <source>Cannot write the style file %1: %2</source>
        <translation>No se puede escribir el archivo de estilo %1: %2</translation>
    </message>
</context>
</TS>
