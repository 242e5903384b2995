-- Layouts 014 and 015: no C197, E110 and E111 options, no layout type.
       coalesce(a.bloco_k_completo, 0) bloco_k_completo
