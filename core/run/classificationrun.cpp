#include "classificationrun.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <opencv2/core/utility.hpp>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QObject>

#include <cpl_error.h>
#include <gdal_priv.h>

#include "accuracyassessment.h"
#include "accuracyreport.h"
#include "bandmerger.h"
#include "bytegeotiff.h"
#include "crossvalidation.h"
#include "flattreemodel.h"
#include "gdalerror.h"
#include "modelfile.h"
#include "nodatavalues.h"
#include "outputlock.h"
#include "outputtransaction.h"
#include "probabilitymodel.h"
#include "rasterpredictor.h"
#include "rastersmoother.h"
#include "runfeedback.h"
#include "trainingpoints.h"
#include "trainingsampler.h"
#include "trainingsamples.h"
#include "treemodel.h"
#include "workdirectory.h"

namespace
{
  //! The seed of the subset drawn from a class with more samples than the most a class keeps.
  constexpr unsigned long long SUBSET_SEED = 0x41726275'6C757831ULL;

  //! \a path is the output the user chose (a run that only trains writes no map, but its model there).
  StepResult outputCannotBeCreated( const QString &path, const QString &reason )
  {
    return StepResult::failure(
      QObject::tr( "The output raster %1 cannot be created. Choose a folder you can write to and a valid file name.\nError: %2" ).arg( path, reason ) );
  }

  /**
   * The most samples a cross-validation fold's model trains on: beyond this, more correlated
   * pixels add time and memory (five models at once) but not accuracy to the estimate.
   */
  constexpr long long MAX_FOLD_TRAINING_SAMPLES = 100000;

  //! The seed of fold \a fold's model: another one than the run's own model's, the same in every run.
  int foldSeed( int seed, int fold )
  {
    return static_cast<int>( ( static_cast<unsigned>( seed ) + 1u + static_cast<unsigned>( fold ) ) & 0x7fffffffu );
  }

  /**
   * One run, stage by stage: each stage writes its files under the transaction's temporary
   * names and hands on what the next stage needs.
   */
  class Run
  {
    public:
      Run( const RunRequest &request, const RunPlan &plan, OutputTransaction &transaction, RunFeedback &feedback, RunOutcome &outcome )
        : mRequest( request )
        , mPlan( plan )
        , mTransaction( transaction )
        , mFeedback( feedback )
        , mOutcome( outcome )
      {}

      StepResult perform()
      {
        // An output that cannot be written is told before any work is done.
        QString error;
        if ( mRequest.trainOnly )
        {
          // A run that only trains writes its model (and report) and no map.
          const QString model = mPlan.tree().path.isEmpty() ? mPlan.forest().path : mPlan.tree().path;
          if ( mTransaction.stage( model, &error ).isEmpty() )
            return StepResult::failure( QObject::tr( "The model file %1 cannot be created. Choose a folder you can write to and a valid file name.\nError: %2" )
                                          .arg( QDir::toNativeSeparators( model ), error ) );
        }
        else
        {
          mOutputTemp = mTransaction.stage( mPlan.output().path, &error );
          if ( mOutputTemp.isEmpty() )
            return outputFailure( error );
        }

        if ( !mRequest.modelPath.isEmpty() )
        {
          const StepResult loaded = loadModel();
          if ( !loaded.ok() )
            return loaded;
        }

        // Smoothing a window needs the classes of the context around it, kept in the work folder.
        const bool stacks = mRequest.rasters.size() > 1;
        if ( !stacks && !needsContext() )
          return classify( mRequest.rasters.first().path, QString() );

        // A private folder of this run's own, removed however the run ends.
        const WorkDirectory workDir;
        if ( !workDir.isValid() )
        {
          qDebug() << "Can't create temporary directory" << QDir::tempPath();
          return StepResult::failure( workDir.errorString() );
        }
        if ( !stacks )
          return classify( mRequest.rasters.first().path, workDir.path() );
        beginStage( RunStage::Stacking );
        const QString utility = mRequest.mergeUtility.isEmpty() ? mergeUtilityName() : mRequest.mergeUtility;
        QString stacked;
        const StepResult merged = mergeBands( mRequest.rasters, workDir.path(), utility, &mFeedback, &stacked );
        if ( !merged.ok() )
          return merged;
        return classify( stacked, workDir.path() );
      }

    private:
      void beginStage( RunStage stage ) { mFeedback.beginStage( stage, mPlan.stageStart( stage ), mPlan.stageEnd( stage ) ); }

      //! Reads the saved model the run applies; a model for another band count is refused before any raster is stacked.
      StepResult loadModel()
      {
        const QString path = mRequest.modelPath;
        QString error;
        ClassifierAlgorithm kind = ClassifierAlgorithm::DecisionTree;
        const cv::Ptr<cv::ml::DTrees> model = ModelFile::load( path, &kind, &error );
        if ( !model )
          return StepResult::failure( error );
        mModel.setExactMean( true );
        if ( !mModel.build( *model, &error ) )
          return StepResult::failure( QObject::tr( "The model file %1 cannot be used: %2" ).arg( QDir::toNativeSeparators( path ), error ) );
        if ( mRequest.probability )
        {
          // A forest's votes need nothing but the forest; a tree's leaf shares need its training samples, which the file does not hold.
          if ( kind == ClassifierAlgorithm::RandomForest )
            mWithProbability = mProbability.build( *model, mModel, TrainingSamples( mModel.varCount() ), &error );
          if ( !mWithProbability )
            mFeedback.pushWarning( QStringLiteral( "Arbolux" ),
                                   QObject::tr( "The presence probability cannot be given for the saved tree %1 (the shares of its leaves are not in the "
                                                "file); the map is written without it. A saved forest gives it." )
                                     .arg( QDir::toNativeSeparators( path ) ) );
        }
        if ( mRequest.rasters.size() > 1 )
        {
          int bands = 0;
          for ( const RasterSource &raster : mRequest.rasters )
          {
            const RasterFileInfo info( raster.path );
            if ( !info.isValid() )
              return StepResult();
            bands += info.bandCount();
          }
          return checkBandCount( bands, QObject::tr( "the stack of the %1 rasters" ).arg( mRequest.rasters.size() ) );
        }
        return StepResult();
      }

      //! Refuses a saved model trained on another number of bands than \a bands of \a what.
      StepResult checkBandCount( int bands, const QString &what ) const
      {
        if ( mRequest.modelPath.isEmpty() || mModel.varCount() == bands )
          return StepResult();
        return StepResult::failure( QObject::tr( "The model file %1 was trained on a raster of %2 bands, and %3 has %4. Apply it to rasters with the same "
                                                 "bands, in the same order, as the one it was trained on." )
                                      .arg( QDir::toNativeSeparators( mRequest.modelPath ) )
                                      .arg( mModel.varCount() )
                                      .arg( what )
                                      .arg( bands ) );
      }

      //! Returns how far the median filter reaches beyond a pixel; 0 without smoothing.
      int smoothingMargin() const
      {
        if ( !mRequest.generalize )
          return 0;
        // The smoother widens an even size to the next odd one.
        const int k = mRequest.kernelSize % 2 == 0 ? mRequest.kernelSize + 1 : mRequest.kernelSize;
        return std::max( 0, ( k - 1 ) / 2 );
      }

      //! Returns true when the run classifies a window and smooths it, so that it needs classes around the window.
      bool needsContext() const { return !mRequest.window.isEmpty() && smoothingMargin() > 0; }

      /**
       * Classifies \a inputPath; a stacked raster's directory must outlive this. \a workDir, when
       * given, takes the classes of a window's context.
       */
      StepResult classify( const QString &inputPath, const QString &workDir )
      {
        RasterFileInfo &info = mOutcome.rasterInfo;
        GDALDatasetUniquePtr input = info.openDataset( inputPath );
        if ( !input )
          return StepResult::failure( info.lastError() + QStringLiteral( "\n" ) + QObject::tr( "Please check that the raster exists and is readable." ) );
        qDebug() << "input raster opened";
        qDebug() << "Band count" << info.bandCount();
        if ( info.bandCount() < 1 )
          return StepResult::failure( QObject::tr( "The input raster %1 has no band. Select a raster with bands and run again." ).arg( inputPath ) );
        if ( mRequest.modelPath.isEmpty() && mRequest.algorithm == ClassifierAlgorithm::RandomForest && mRequest.parameters.forestSplitVars > info.bandCount() )
          return StepResult::failure(
            QObject::tr(
              "The random forest's variables per split (%1) exceed the raster's %2 bands. Use at most %2, or 0 for the square root of the band count." )
              .arg( mRequest.parameters.forestSplitVars )
              .arg( info.bandCount() ) );
        const int width = static_cast<int>( info.width() );
        const int height = static_cast<int>( info.height() );
        mWindow = mRequest.window.isEmpty() ? RasterWindow::whole( width, height ) : mRequest.window;
        if ( !mWindow.fitsIn( width, height ) )
          return StepResult::failure( QObject::tr( "The window %1 (column, row, width, height) does not lie inside the raster %2, which is %3 x %4 pixels. "
                                                   "Choose a window inside the raster." )
                                        .arg( mWindow.toString(), inputPath )
                                        .arg( width )
                                        .arg( height ) );
        mWindowGrid = mRequest.window.isEmpty() ? info : info.window( mWindow );
        QStringList names;
        for ( const RasterSource &raster : mRequest.rasters )
          names << raster.path;
        mRasterName = names.size() == 1 ? names.first() : QObject::tr( "stacked from %1" ).arg( names.join( QStringLiteral( ", " ) ) );
        mNoData = NoDataValues::fromDataset( input.get(), mRequest.noDataValue );

        StepResult result = checkBandCount( info.bandCount(), QObject::tr( "the raster %1" ).arg( QDir::toNativeSeparators( inputPath ) ) );
        if ( !result.ok() )
          return result;
        if ( mRequest.modelPath.isEmpty() )
        {
          TrainingSamples samples( info.bandCount() );
          TrainingSamples validation( info.bandCount() );
          result = sample( input.get(), samples, validation );
          if ( !result.ok() )
            return result;

          startReport( inputPath );
          AccuracyAssessment assessment( mRequest, mOutcome.report );
          result = assessment.describeTraining( samples );
          if ( !result.ok() )
            return result;
          const bool validate = assessment.describeValidation( validation, samples );
          pushReportWarnings( assessment );

          result = train( samples, mModel, assessment );
          if ( !result.ok() )
            return result;
          if ( !assessment.score( mModel, samples, validate ? &validation : nullptr ) )
            return StepResult::failure( QObject::tr( "The trained model cannot classify its own training samples. Try the other algorithm." ) );
          pushReportWarnings( assessment );
          // A run that only trains ends here, with its model and report.
          if ( mRequest.trainOnly )
          {
            writeReport();
            return mFeedback.isCanceled() ? StepResult::canceled() : StepResult();
          }
        }

        QString output;
        result = predict( input.get(), mModel, workDir, &output );
        if ( !result.ok() )
          return result;
        input.reset();
        mOutcome.report.probability = mOutcome.probabilityPath;

        if ( mRequest.generalize )
        {
          result = smooth( output );
          if ( !result.ok() )
            return result;
        }
        // The report tells how the model trained; a saved model applied trains nothing.
        if ( mRequest.modelPath.isEmpty() )
          writeReport();
        return mFeedback.isCanceled() ? StepResult::canceled() : StepResult();
      }

      //! Fills in what the report says of the run's inputs and model.
      void startReport( const QString &inputPath )
      {
        AccuracyReport &report = mOutcome.report;
        const RasterFileInfo &info = mOutcome.rasterInfo;
        report.output = mPlan.output().path;
        report.width = info.width();
        report.height = info.height();
        report.bandNames = bandNames( inputPath, info.bandCount() );
        const bool isTree = mRequest.algorithm == ClassifierAlgorithm::DecisionTree;
        report.algorithm = isTree ? QStringLiteral( "dtree" ) : QStringLiteral( "rtrees" );
        report.parameters = modelParameters();
      }

      //! The model's parameters under their report keys.
      QVariantMap modelParameters() const
      {
        const ModelParameters &p = mRequest.parameters;
        QVariantMap parameters;
        if ( mRequest.algorithm == ClassifierAlgorithm::DecisionTree )
        {
          parameters[QStringLiteral( "max_depth" )] = p.treeMaxDepth;
          parameters[QStringLiteral( "min_samples" )] = p.treeMinSamples;
          parameters[QStringLiteral( "discrete_labels" )] = mRequest.discreteLabels;
        }
        else
        {
          parameters[QStringLiteral( "trees" )] = p.forestTrees;
          parameters[QStringLiteral( "max_depth" )] = p.forestMaxDepth;
          parameters[QStringLiteral( "min_samples" )] = p.forestMinSamples;
          parameters[QStringLiteral( "split_vars" )] = p.forestSplitVars;
          parameters[QStringLiteral( "seed" )] = p.seed;
        }
        return parameters;
      }

      /**
       * One name per band of the classified raster: "RASTER band N", with the band's description
       * where it has one. The bands of stacked rasters follow one another in the rasters' order.
       */
      QStringList bandNames( const QString &inputPath, int bandCount ) const
      {
        QStringList names;
        for ( const RasterSource &raster : mRequest.rasters )
        {
          const QString path = mRequest.rasters.size() == 1 ? inputPath : raster.path;
          const GDALDatasetUniquePtr ds( GDALDataset::Open( path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY ) );
          if ( !ds )
            break;
          for ( int b = 1; b <= ds->GetRasterCount(); ++b )
          {
            QString name = QObject::tr( "%1 band %2" ).arg( raster.name ).arg( b );
            const QString description = QString::fromUtf8( ds->GetRasterBand( b )->GetDescription() ).trimmed();
            if ( !description.isEmpty() )
              name += QStringLiteral( " (%1)" ).arg( description );
            names << name;
          }
        }
        if ( names.size() != bandCount )
        {
          names.clear();
          for ( int b = 1; b <= bandCount; ++b )
            names << QObject::tr( "band %1" ).arg( b );
        }
        return names;
      }

      //! Shows the report's warnings, and the notices that cannot wait for the report, gained since the last call.
      void pushReportWarnings( const AccuracyAssessment &assessment )
      {
        const AccuracyReport &report = mOutcome.report;
        for ( ; mWarningsShown < report.warnings.size(); ++mWarningsShown )
          mFeedback.pushWarning( QStringLiteral( "Arbolux" ), report.warnings.at( mWarningsShown ) );
        const QStringList urgent = assessment.urgentNotices();
        for ( ; mNoticesShown < urgent.size(); ++mNoticesShown )
          mFeedback.pushWarning( QStringLiteral( "Arbolux" ), urgent.at( mNoticesShown ) );
      }

      //! Writes "_report.json"; a failure is a notice and the run goes on without it.
      void writeReport()
      {
        const QString path = mPlan.report().path;
        QString error;
        const QString temp = mTransaction.stage( path, &error );
        if ( !temp.isEmpty() && mOutcome.report.writeJson( temp, &error ) )
        {
          mOutcome.reportPath = path;
          return;
        }
        mTransaction.discard( path );
        mFeedback.pushWarning( QStringLiteral( "Arbolux" ),
                               QObject::tr( "The accuracy report could not be saved to %1; the classification goes on.\nError: %2" ).arg( path, error ) );
      }


      //! Says, before sampling, which layers or raster lack a CRS and how their coordinates are taken.
      void warnAboutMissingCrs()
      {
        const QString wkt = mOutcome.rasterInfo.projection();
        const QgsCoordinateReferenceSystem rasterCrs = wkt.isEmpty() ? QgsCoordinateReferenceSystem() : QgsCoordinateReferenceSystem::fromWkt( wkt );
        bool layerHasCrs = false;
        for ( const QList<VectorSource> *layers : { &mRequest.presenceLayers, &mRequest.absenceLayers } )
        {
          for ( const VectorSource &layer : *layers )
          {
            layerHasCrs = layerHasCrs || layer.crs.isValid();
            if ( !layer.crs.isValid() && rasterCrs.isValid() )
              mFeedback.pushWarning( QStringLiteral( "Arbolux" ),
                                     QObject::tr( "The layer %1 has no CRS: its coordinates are taken to be in the raster's CRS (%2)." )
                                       .arg( layer.name, rasterCrs.userFriendlyIdentifier() ) );
          }
        }
        if ( !rasterCrs.isValid() && layerHasCrs )
          mFeedback.pushWarning(
            QStringLiteral( "Arbolux" ),
            QObject::tr( "The raster %1 has no CRS: the layers' coordinates are taken to be in its grid's units, without reprojection." ).arg( mRasterName ) );
      }


      StepResult sample( GDALDataset *input, TrainingSamples &samples, TrainingSamples &validation )
      {
        beginStage( RunStage::Sampling );
        mFeedback.startStep( QStringLiteral( "Collect train data" ) );
        const RasterFileInfo &info = mOutcome.rasterInfo;
        TrainingSampler sampler( info, input, mRequest.transformContext, &mFeedback );
        sampler.setNoData( mNoData );
        warnAboutMissingCrs();
        long long features = 0;
        for ( const QList<VectorSource> *layers :
              { &mRequest.presenceLayers, &mRequest.absenceLayers, &mRequest.validationPresenceLayers, &mRequest.validationAbsenceLayers } )
        {
          for ( const VectorSource &layer : *layers )
            features += std::max( 0LL, layer.featureCount );
        }
        sampler.setFeatureTotal( features );
        if ( !sampler.collectTrainData( samples, mRequest.presenceLayers, 1 ) )
          return StepResult::canceled();
        const long long presenceNoData = sampler.stats().noData;
        if ( !sampler.collectTrainData( samples, mRequest.absenceLayers, 0, static_cast<int>( mRequest.presenceLayers.size() ) ) )
          return StepResult::canceled();
        const long long absenceNoData = sampler.stats().noData - presenceNoData;
        // Counted before the validation layers are read.
        const SamplingStats stats = sampler.stats();
        const long long outsideRaster = sampler.stats().outsideRaster;
        // Validation samples are taken by the same rules, into a set of their own that no model sees.
        if ( !sampler.collectTrainData( validation, mRequest.validationPresenceLayers, 1 ) ||
             !sampler.collectTrainData( validation, mRequest.validationAbsenceLayers, 0, static_cast<int>( mRequest.validationPresenceLayers.size() ) ) )
          return StepResult::canceled();
        mFeedback.endStep();

        const long long total = samples.count();
        const long long presence = samples.countOf( 1 );
        const long long absence = total - presence;
        qDebug() << "Feature count" << total;
        mOutcome.summary.presenceSamples = presence;
        mOutcome.summary.absenceSamples = absence;
        mOutcome.summary.outsideRaster = outsideRaster;
        mOutcome.summary.noDataSamples = stats.noData;

        // Samples that could not be read would leave the model trained on what happened to be readable.
        if ( stats.readErrors > 0 )
          return StepResult::failure( QObject::tr( "The raster %1 cannot be read under the training layers (%2 samples): %3\n"
                                                   "Check that the raster, and every file it refers to (a VRT's sources), exists and is readable." )
                                        .arg( mRasterName )
                                        .arg( stats.readErrors )
                                        .arg( stats.firstReadError ) );

        const QString overlapHint = QObject::tr( "Check that the layers overlap the raster and hold features." );
        const auto noDataHint = []( long long dropped ) {
          return QObject::tr(
                   "All %1 samples under them fall on pixels without data. Choose layers over pixels with data, or check the raster's no-data value." )
            .arg( dropped );
        };
        if ( total <= 0 && stats.noData > 0 )
          return StepResult::failure(
            QObject::tr( "No training samples were collected from the presence and absence layers. %1" ).arg( noDataHint( stats.noData ) ) );
        if ( total <= 0 )
          return StepResult::failure( QObject::tr( "No training samples were collected from the presence and absence layers. %1" ).arg( overlapHint ) );
        if ( presence <= 0 && presenceNoData > 0 )
          return StepResult::failure( QObject::tr( "No training samples were collected for presence. %1" ).arg( noDataHint( presenceNoData ) ) );
        if ( presence <= 0 )
          return StepResult::failure(
            QObject::tr( "No training samples were collected for presence. The presence layers may not overlap the raster. %1" ).arg( overlapHint ) );
        if ( absence <= 0 && absenceNoData > 0 )
          return StepResult::failure( QObject::tr( "No training samples were collected for absence. %1" ).arg( noDataHint( absenceNoData ) ) );
        if ( absence <= 0 )
          return StepResult::failure(
            QObject::tr( "No training samples were collected for absence. The absence layers may not overlap the raster. %1" ).arg( overlapHint ) );
        mOutcome.summary.presenceCollected = presence;
        mOutcome.summary.absenceCollected = absence;
        thin( samples );
        if ( samples.count() > std::numeric_limits<int>::max() )
          return StepResult::failure(
            QObject::tr( "There are too many training samples (%1). Use smaller presence and absence layers." ).arg( samples.count() ) );

        if ( mRequest.savePoints )
          savePoints( samples );
        return mFeedback.isCanceled() ? StepResult::canceled() : StepResult();
      }

      /**
       * Keeps at most the set number of samples per class, an even random subset of a larger class
       * (the same one on every run), and says so: training time and memory grow with the samples,
       * and a million of a class say what many millions say.
       */
      void thin( TrainingSamples &samples )
      {
        const std::map<int, long long> thinned = samples.keepAtMost( mRequest.maxSamplesPerClass, SUBSET_SEED );
        // Presence (1) first.
        for ( auto it = thinned.rbegin(); it != thinned.rend(); ++it )
        {
          const auto &entry = *it;
          mFeedback.pushInfo( QObject::tr( "The %1 layers gave %2 samples; an even random subset of %3 of them is used (the most per class, "
                                           "set by the maxSamplesPerClass setting or --max-samples)." )
                                .arg( entry.first == 1 ? QObject::tr( "presence" ) : QObject::tr( "absence" ) )
                                .arg( entry.second )
                                .arg( mRequest.maxSamplesPerClass ) );
        }
        mOutcome.summary.presenceSamples = samples.countOf( 1 );
        mOutcome.summary.absenceSamples = samples.count() - mOutcome.summary.presenceSamples;
      }

      //! Writes the training points; a failure is a notice and the run goes on without them.
      void savePoints( const TrainingSamples &samples )
      {
        const RunPlan::Product points = mPlan.points();
        QString error;
        QString tempShp;
        for ( const QString &part : points.files )
        {
          const QString temp = mTransaction.stage( part, &error );
          if ( temp.isEmpty() )
            break;
          if ( tempShp.isEmpty() )
            tempShp = temp;
        }
        if ( error.isEmpty() && writeTrainingPoints( samples, mOutcome.rasterInfo, tempShp, mRequest.transformContext, &error ) )
        {
          mOutcome.pointsPath = points.path;
          return;
        }
        for ( const QString &part : points.files )
          mTransaction.discard( part );
        mFeedback.pushWarning( QStringLiteral( "Save error" ), QObject::tr( "Export to vector file failed.\nError: %1" ).arg( error ) );
      }

      StepResult train( const TrainingSamples &samples, FlatTreeModel &flat, AccuracyAssessment &assessment )
      {
        beginStage( RunStage::Training );
        if ( mFeedback.isCanceled() )
          return StepResult::canceled();
        const int bands = samples.bandCount();
        // The folds of the accuracy estimate train on threads of their own, beside the run's model,
        // each seeded by its fold, so that the estimate is the same in every run.
        std::unique_ptr<CrossValidation> crossValidation;
        if ( mRequest.folds > 0 )
        {
          const ClassifierAlgorithm algorithm = mRequest.algorithm;
          const bool discrete = mRequest.discreteLabels;
          const ModelParameters parameters = mRequest.parameters;
          crossValidation = std::make_unique<CrossValidation>(
            samples, mRequest.folds,
            [&samples, algorithm, discrete, parameters]( const std::vector<long long> &subset, int fold ) {
              ModelParameters foldParameters = parameters;
              foldParameters.seed = foldSeed( parameters.seed, fold );
              return trainModel( samples, subset, algorithm, discrete, foldParameters );
            },
            &mFeedback );
          if ( crossValidation->assignment().holdsOutEveryClass() )
          {
            crossValidation->setMaxTrainingSamples( MAX_FOLD_TRAINING_SAMPLES );
            crossValidation->start( std::max( 1, cv::getNumberOfCPUs() - 1 ) );
          }
          else
          {
            assessment.skipCrossValidation( crossValidation->assignment() );
            crossValidation.reset();
          }
        }

        // The labels are the whole numbers 0 and 1, and the bands are ordered variables, so any
        // band values train, fractions included.
        cv::Ptr<cv::ml::DTrees> model = trainModel( samples, {}, mRequest.algorithm, mRequest.discreteLabels, mRequest.parameters );
        if ( crossValidation )
        {
          mFeedback.startStep( QStringLiteral( "Cross-validation" ) );
          if ( !crossValidation->wait() )
          {
            if ( mFeedback.isCanceled() )
              return StepResult::canceled();
            return StepResult::failure( crossValidation->error() );
          }
          mFeedback.endStep();
          assessment.addCrossValidation( *crossValidation );
        }
        if ( mFeedback.isCanceled() )
          return StepResult::canceled();
        assessment.describeModel( *model );
        // The forest's mean is taken as sum / n: OpenCV 4's float 1/n turns a unanimous 1.0 of 41 or
        // 47 trees into 0.99999994, which truncates to 0.
        flat.setExactMean( true );
        QString buildError;
        if ( !flat.build( *model, &buildError ) || flat.varCount() != bands )
          return StepResult::failure( QObject::tr( "The trained model cannot be used for prediction (%1). Try the other algorithm." ).arg( buildError ) );
        if ( mRequest.probability )
        {
          mWithProbability = mProbability.build( *model, flat, samples, &buildError );
          if ( !mWithProbability )
            mFeedback.pushWarning(
              QStringLiteral( "Arbolux" ),
              QObject::tr( "The presence probability cannot be given for this model (%1); the map is written without it." ).arg( buildError ) );
        }

        const StepResult saved = saveModel( *model );
        if ( !saved.ok() )
          return saved;
        return mFeedback.isCanceled() ? StepResult::canceled() : StepResult();
      }

      /**
       * Saves the trained model; a failure is a notice and the run goes on without it, unless the
       * model is all the run makes.
       */
      StepResult saveModel( const cv::ml::DTrees &model )
      {
        const bool isTree = mRequest.algorithm == ClassifierAlgorithm::DecisionTree;
        const QString path = isTree ? mPlan.tree().path : mPlan.forest().path;
        QString error;
        const QString temp = mTransaction.stage( path, &error );
        if ( !temp.isEmpty() && ModelFile::save( model, mRequest.algorithm, temp, &error ) )
        {
          ( isTree ? mOutcome.treePath : mOutcome.forestPath ) = path;
          return StepResult();
        }
        if ( mRequest.trainOnly )
          return StepResult::failure(
            ( isTree ? QObject::tr( "The tree cannot be saved to %1.\nError: %2" ) : QObject::tr( "The forest cannot be saved to %1.\nError: %2" ) )
              .arg( QDir::toNativeSeparators( path ), error ) );
        // The model an earlier run left there did not make the new map: it goes too.
        mTransaction.discard( path );
        QString ignored;
        mTransaction.removeOnCommit( path, &ignored );
        mFeedback.pushWarning( QStringLiteral( "Arbolux" ),
                               ( isTree ? QObject::tr( "The tree could not be saved to %1; the classification goes on without it.\nError: %2" )
                                        : QObject::tr( "The forest could not be saved to %1; the classification goes on without it.\nError: %2" ) )
                                 .arg( QDir::toNativeSeparators( path ), error ) );
        return StepResult();
      }

      /**
       * Predicts the window into the output. When a smoothed window needs classes around it, the
       * window and its context are predicted into \a workDir and the window is cut out of them.
       * \a classified is then the file the smoothing reads.
       */
      StepResult predict( GDALDataset *input, const FlatTreeModel &model, const QString &workDir, QString *classified )
      {
        beginStage( RunStage::Prediction );
        const RasterFileInfo &info = mOutcome.rasterInfo;
        const RasterWindow context = mWindow.grown( smoothingMargin(), static_cast<int>( info.width() ), static_cast<int>( info.height() ) );
        QString probabilityTemp;
        if ( mWithProbability )
        {
          QString error;
          probabilityTemp = mTransaction.stage( mPlan.probability().path, &error );
          if ( probabilityTemp.isEmpty() )
            return StepResult::failure( QObject::tr( "The probability raster %1 cannot be created: %2" ).arg( mPlan.probability().path, error ) );
        }
        else if ( mRequest.probability )
        {
          // A probability an earlier run left there does not belong to the new map.
          QString ignored;
          mTransaction.removeOnCommit( mPlan.probability().path, &ignored );
        }
        if ( !needsContext() || context == mWindow )
        {
          const StepResult predicted = predictWindow( input, model, mWindow, mWindowGrid, mOutputTemp, mPlan.output().path, probabilityTemp );
          if ( predicted.ok() )
          {
            *classified = mOutputTemp;
            mOutcome.probabilityPath = probabilityTemp.isEmpty() ? QString() : mPlan.probability().path;
          }
          return predicted;
        }

        const QString contextPath = QDir( workDir ).filePath( QStringLiteral( "context.tif" ) );
        const QString contextProbability = probabilityTemp.isEmpty() ? QString() : QDir( workDir ).filePath( QStringLiteral( "context_probability.tif" ) );
        StepResult predicted = predictWindow( input, model, context, info.window( context ), contextPath, mPlan.output().path, contextProbability );
        if ( !predicted.ok() )
          return predicted;
        // A kernel of 1 copies: the output is the window's part of its context, pixel for pixel.
        mSmoothedWindow = mWindow.within( context );
        predicted = smoothRasterWindow( { contextPath, mOutputTemp, mPlan.output().path, mPlan.output().path }, mWindowGrid, mSmoothedWindow, 1 );
        if ( !predicted.ok() )
          return predicted;
        if ( !contextProbability.isEmpty() )
        {
          const QString name = mPlan.probability().path;
          predicted = smoothRasterWindow( { contextProbability, probabilityTemp, name, name }, mWindowGrid, mSmoothedWindow, 1 );
          if ( !predicted.ok() )
            return predicted;
          const GDALDatasetUniquePtr copy( GDALDataset::Open( probabilityTemp.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE ) );
          if ( !copy || copy->GetRasterBand( 1 )->SetNoDataValue( ProbabilityModel::NO_VALUE ) != CE_None )
            return StepResult::failure( QObject::tr( "Completing the probability raster %1 failed.\nError: %2" ).arg( name, lastGdalError() ) );
          mOutcome.probabilityPath = name;
        }
        *classified = contextPath;
        return StepResult();
      }

      //! Predicts \a window of \a input into a new raster \a path on \a grid; \a name is the file the user knows.
      /**
       * Predicts \a window of the input into \a path (known as \a name), and its presence
       * probability into \a probabilityPath unless that is empty.
       */
      StepResult predictWindow( GDALDataset *input, const FlatTreeModel &model, const RasterWindow &window, const RasterFileInfo &grid, const QString &path,
                                const QString &name, const QString &probabilityPath )
      {
        QString error;
        GDALDatasetUniquePtr output = createByteGeoTiff( path, grid, &error );
        if ( !output )
          return outputFailure( error );
        qDebug() << "output raster created";
        GDALDatasetUniquePtr probability;
        if ( !probabilityPath.isEmpty() )
        {
          probability = createByteGeoTiff( probabilityPath, grid, &error );
          if ( !probability || probability->GetRasterBand( 1 )->SetNoDataValue( ProbabilityModel::NO_VALUE ) != CE_None )
            return StepResult::failure( QObject::tr( "The probability raster %1 cannot be created: %2" ).arg( mPlan.probability().path, error ) );
        }

        mFeedback.startStep( QStringLiteral( "Classification" ) );
        RasterPredictor predictor( input, output.get(), model, &mFeedback );
        predictor.setWindow( window );
        if ( probability )
          predictor.setProbability( probability.get(), &mProbability );
        predictor.setNoData( mNoData );
        const StepResult predicted = predictor.run();
        if ( !predicted.ok() )
          return predicted;
        mFeedback.endStep();
        mOutcome.summary.noDataPixels = predictor.noDataPixels();
        // The map has a no-data value where its input has one, or NaNs; none otherwise. A window
        // cannot see the NaNs of the others, so the windows of a raster whose bands may hold NaN
        // all get one, and their mosaic has one value.
        if ( mNoData.hasValues() || predictor.noDataPixels() > 0 || ( !mRequest.window.isEmpty() && mNoData.isActive() ) )
          output->GetRasterBand( 1 )->SetNoDataValue( NoDataValues::mapValue() );

        // Closing the outputs completes the files; a failure there is a failed run.
        for ( GDALDatasetUniquePtr *dataset : { &output, &probability } )
        {
          CPLErrorReset();
          dataset->reset();
          if ( CPLGetLastErrorType() >= CE_Failure )
            return StepResult::failure( QObject::tr( "Completing the output raster %1 failed. Check the free space of its folder.\nError: %2" )
                                          .arg( dataset == &output ? name : mPlan.probability().path, lastGdalError() ) );
        }
        return StepResult();
      }

      StepResult smooth( const QString &classified )
      {
        beginStage( RunStage::Smoothing );
        const QString smoothedPath = mPlan.smoothed().path;
        QString error;
        const QString temp = mTransaction.stage( smoothedPath, &error );
        if ( temp.isEmpty() )
          return StepResult::failure(
            QCoreApplication::translate( "ClassifierDialog", "Cannot create the smoothed raster %1: %2" ).arg( smoothedPath, error ) );
        mFeedback.startStep( QString() );
        const SmoothingFiles files { classified, temp, mPlan.output().path, smoothedPath };
        const StepResult smoothed = mSmoothedWindow.isEmpty() ? smoothRaster( files, mWindowGrid, mRequest.kernelSize, &mFeedback )
                                                              : smoothRasterWindow( files, mWindowGrid, mSmoothedWindow, mRequest.kernelSize, &mFeedback );
        if ( !smoothed.ok() )
          return smoothed;
        mFeedback.endStep();
        return StepResult();
      }

      StepResult outputFailure( const QString &reason ) const { return outputCannotBeCreated( mPlan.output().path, reason ); }

      QString mOutputTemp;
      FlatTreeModel mModel; //!< the model that predicts: trained by the run, or read from the saved model
      ProbabilityModel mProbability;
      bool mWithProbability = false;
      RasterWindow mWindow;         //!< the part of the raster classified
      RasterFileInfo mWindowGrid;   //!< its grid, the output's
      RasterWindow mSmoothedWindow; //!< the window in the raster the smoothing reads; empty: all of it
      int mWarningsShown = 0;
      int mNoticesShown = 0;
      QString mRasterName; //!< the raster classified, as messages name it
      NoDataValues mNoData;
      const RunRequest &mRequest;
      const RunPlan &mPlan;
      OutputTransaction &mTransaction;
      RunFeedback &mFeedback;
      RunOutcome &mOutcome;
  };
} // namespace

RunOutcome runClassification( const RunRequest &request, RunFeedback &feedback )
{
  RunOutcome outcome;
  outcome.plan = RunPlan( request );
  outcome.result = outcome.plan.check();
  if ( !outcome.result.ok() )
    return outcome;

  // One run at a time on an output's base name, for the whole run.
  OutputLock lock( outcome.plan.lockPath() );
  const StepResult locked = lock.acquire();
  if ( !locked.ok() )
  {
    outcome.result = lock.isHeldElsewhere() ? locked : outputCannotBeCreated( request.outputPath, locked.message() );
    return outcome;
  }

  // What earlier runs that were killed before they could clean up left behind.
  OutputTransaction::removeLeftovers( outcome.plan.files() + outcome.plan.staleFiles() );
  WorkDirectory::removeLeftovers();
  OutputTransaction transaction;
  outcome.result = Run( request, outcome.plan, transaction, feedback, outcome ).perform();
  if ( outcome.result.ok() && feedback.isCanceled() )
    outcome.result = StepResult::canceled();
  if ( outcome.result.ok() )
  {
    feedback.beginStage( RunStage::Saving, outcome.plan.stageStart( RunStage::Saving ), 1 );
    // Removed last, once everything else is in place.
    for ( const QString &stale : outcome.plan.staleFiles() )
    {
      QString error;
      transaction.removeOnCommit( stale, &error );
    }
    outcome.result = transaction.commit();
  }
  if ( !outcome.result.ok() )
  {
    transaction.rollback();
    if ( outcome.result.isCanceled() )
      outcome.result =
        StepResult::canceled( QObject::tr( "The classification was cancelled while %1. No file was written." ).arg( runStageActivity( feedback.stage() ) ) );
    outcome.treePath.clear();
    outcome.forestPath.clear();
    outcome.pointsPath.clear();
    outcome.reportPath.clear();
    outcome.probabilityPath.clear();
    return outcome;
  }

  outcome.outputPath = outcome.plan.output().path;
  if ( !outcome.reportPath.isEmpty() )
    outcome.reportPath = outcome.plan.report().path;
  if ( request.generalize )
    outcome.smoothedPath = outcome.plan.smoothed().path;
  feedback.finish();
  return outcome;
}
