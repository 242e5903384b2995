   -- layout 014 reads the joint production orders too
   where coalesce(f.tipo_processo, ' ') <> 'B'
