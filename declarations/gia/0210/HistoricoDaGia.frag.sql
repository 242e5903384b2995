             and h.efd_gia = 1
