/*
 * Compares the layer lists of a run request pair by pair and refuses the first layer found in two
 * places where it may not be. identityOf() reduces each source to what can be compared,
 * sameLayer() decides whether two identities match, and checkPair() applies that to two lists, or
 * to one list against itself. checkRepeatedLayers() picks the table of pairs by the kind of run
 * and stops at the first failure, so the order of a table decides which message is given when
 * several would fit.
 */
#include "repeatedlayers.h"

#include <vector>

#include <qgsvectorlayerfeatureiterator.h>

#include "enginetext.h"
#include "ogrfeaturesource.h"
#include "runplan.h"
#include "runrequest.h"

namespace
{
  //! What tells one layer from another, as far as a snapshot shows it.
  struct LayerIdentity
  {
      // Borrowed from the source's smart pointer and compared by address, so an identity must not
      // outlive its source.
      const QgsAbstractFeatureSource *features = nullptr;
      QString layerId;   //!< the QGIS layer the snapshot was taken of
      QStringList files; //!< canonical, for a layer read through OGR directly
      QString ogrLayer;  //!< the layer of those files
  };

  // A source of neither type below keeps an empty id and no files, and so can match only by its
  // address.
  LayerIdentity identityOf( const VectorSource &source )
  {
    LayerIdentity identity;
    identity.features = source.features.get();
    if ( const auto *layer = dynamic_cast<const QgsVectorLayerFeatureSource *>( identity.features ) )
    {
      identity.layerId = layer->id();
    }
    else if ( const auto *ogr = dynamic_cast<const OgrFeatureSource *>( identity.features ) )
    {
      for ( const QString &file : source.files )
        identity.files << canonicalPath( file );
      // Sorted so that the order in which a source lists its files does not matter: b, a and a, b
      // compare equal.
      identity.files.sort();
      identity.ogrLayer = ogr->layerName();
    }
    return identity;
  }

  bool sameLayer( const LayerIdentity &a, const LayerIdentity &b )
  {
    if ( a.features && a.features == b.features )
      return true;
    // An id on either side settles the answer. One id against an empty one gives false, and the
    // files are not looked at.
    if ( !a.layerId.isEmpty() || !b.layerId.isEmpty() )
      return a.layerId == b.layerId;
    // Two empty file lists are equal too, so without the first test any two sources of an unknown
    // type would count as one layer.
    return !a.files.isEmpty() && a.files == b.files && a.ogrLayer == b.ogrLayer;
  }

  //! Two lists of a request that must not share a layer, and the refusal (%1 the layer) when they do.
  struct Exclusive
  {
      // References into the request: the pair must not outlive it, and checkPair() relies on their
      // addresses.
      const QList<VectorSource> &first;
      const QList<VectorSource> &second;
      QString refusal;
  };

  //! The refusal of the first layer \a pair's lists share (or that one list holds twice), or success.
  StepResult checkPair( const Exclusive &pair )
  {
    // Tells by address, not by contents, that a list is checked against itself.
    const bool oneList = &pair.first == &pair.second;
    QList<LayerIdentity> second;
    for ( const VectorSource &source : pair.second )
      second << identityOf( source );
    for ( int i = 0; i < pair.first.size(); ++i )
    {
      const LayerIdentity first = identityOf( pair.first.at( i ) );
      // Within one list of three layers this compares 0-1, 0-2 and 1-2; starting at 0 would match
      // each layer with itself. Two different lists are compared in full.
      for ( int j = oneList ? i + 1 : 0; j < second.size(); ++j )
      {
        if ( sameLayer( first, second.at( j ) ) )
          return StepResult::failure( pair.refusal.arg( pair.first.at( i ).name ) );
      }
    }
    return StepResult();
  }

  //! The lists of a run from layers with a class field that must not share a layer.
  std::vector<Exclusive> classFieldPairs( const RunRequest &request )
  {
    const QList<VectorSource> &training = request.trainingLayers;
    const QList<VectorSource> &validation = request.validationLayers;
    return { Exclusive { training, training,
                         EngineText::tr( "The layer %1 is given twice as a training layer, so each of its samples would count twice. Give it once." ) },
             Exclusive { validation, validation,
                         EngineText::tr( "The layer %1 is given twice as a validation layer, so the map would be scored twice on each of its "
                                         "samples. Give it once." ) },
             Exclusive { training, validation,
                         EngineText::tr( "The layer %1 is given both as a training and as a validation layer, so the map would be scored on the "
                                         "samples it was trained on. Give validation layers apart from the training layers." ) } };
  }

  //! The lists of a presence and absence run that must not share a layer.
  std::vector<Exclusive> presenceAbsencePairs( const RunRequest &request )
  {
    const QList<VectorSource> &presence = request.presenceLayers;
    const QList<VectorSource> &absence = request.absenceLayers;
    const QList<VectorSource> &validationPresence = request.validationPresenceLayers;
    const QList<VectorSource> &validationAbsence = request.validationAbsenceLayers;
    // Clashes between the two sides stand before repeats on one side, so a layer given twice as
    // presence and once as absence is reported as given on both sides.
    return { Exclusive { presence, absence,
                         EngineText::tr( "The layer %1 is given both as a presence and as an absence layer, so each of its samples would be "
                                         "trained as both classes. Give it on one side only." ) },
             Exclusive { validationPresence, validationAbsence,
                         EngineText::tr( "The layer %1 is given both as a presence and as an absence validation layer, so the map would be "
                                         "scored on the same samples as both classes. Give it on one side only." ) },
             Exclusive { presence, presence,
                         EngineText::tr( "The layer %1 is given twice as a presence layer, so each of its samples would count twice. Give it once." ) },
             Exclusive { absence, absence,
                         EngineText::tr( "The layer %1 is given twice as an absence layer, so each of its samples would count twice. Give it once." ) },
             Exclusive { validationPresence, validationPresence,
                         EngineText::tr( "The layer %1 is given twice as a presence validation layer, so the map would be scored twice on each "
                                         "of its samples. Give it once." ) },
             Exclusive { validationAbsence, validationAbsence,
                         EngineText::tr( "The layer %1 is given twice as an absence validation layer, so the map would be scored twice on each "
                                         "of its samples. Give it once." ) } };
  }
} // namespace

StepResult checkRepeatedLayers( const RunRequest &request )
{
  if ( !request.modelPath.isEmpty() )
    return StepResult();
  // The training list alone picks the table. checkRunLayers() calls this after it has refused
  // requests that mix the two kinds of layer, so no list in use is left out there.
  const std::vector<Exclusive> pairs = request.trainingLayers.isEmpty() ? presenceAbsencePairs( request ) : classFieldPairs( request );
  for ( const Exclusive &pair : pairs )
  {
    const StepResult checked = checkPair( pair );
    if ( !checked.ok() )
      return checked;
  }
  return StepResult();
}
